// Saving and loading the stored properties of a trace screen and of a trace panel.
#include "app/trace/TraceGraphProperties.h"

#include <span>
#include <type_traits>
#include <variant>

namespace {

// Ties a stored key to a member of P. The variant lists the member types a table can hold, so a
// property of another type needs a new alternative here.
template <typename P>
struct Field {
    const char* Key;
    std::variant<bool P::*, std::int16_t P::*, std::int32_t P::*, float P::*> Where;
};

using G = TraceGraphProperties;
// Saving and loading both walk this table: a property without an entry is neither stored nor
// restored, and the order here is the order in the saved bag.
const Field<G> kGraphFields[] = {
    {"Enabled", &G::Enabled},       {"No", &G::No},
    {"LeftMargin", &G::LeftMargin}, {"AxisDiv", &G::AxisDiv},
    {"TimeStart", &G::TimeStart},   {"TimeDiv", &G::TimeDiv},
    {"CursorA", &G::CursorA},       {"CursorB", &G::CursorB},
    {"ColorA", &G::ColorA},         {"ColorB", &G::ColorB},
    {"TraceMode", &G::TraceMode},   {"MachineCode", &G::MachineCode},
    {"Trigger", &G::Trigger},
};

using T = TracePanelProperties;
const Field<T> kPanelFields[] = {
    {"Enabled", &T::Enabled},         {"Split", &T::Split}, {"TraceMode", &T::TraceMode},
    {"MachineCode", &T::MachineCode}, {"Trigger", &T::Trigger},
};

// A double holds each of the four member types exactly, so comparing two results is as good as
// comparing the members.
template <typename P>
double Get(const Field<P>& field, const P& p)
{
    return std::visit([&p](auto member) { return static_cast<double>(p.*member); }, field.Where);
}

template <typename P>
void Set(const Field<P>& field, P& p, double value)
{
    std::visit(
        [&p, value](auto member) {
            using V = std::remove_reference_t<decltype(p.*member)>;
            // Converts to the member's own type: 2.9 becomes 2 in an integer member, and a nonzero
            // number becomes true in a bool.
            p.*member = static_cast<V>(value);
        },
        field.Where);
}

template <typename P>
PropertyBag Save(std::span<const Field<P>> fields, const P& properties)
{
    // Only differences from a default-built P are stored, so changing a default in the struct also
    // changes what bags saved earlier load as.
    const P defaults;
    PropertyBag bag;
    for (const Field<P>& field : fields) {
        const double value = Get(field, properties);
        if (value != Get(field, defaults)) {
            bag.emplace_back(QString::fromLatin1(field.Key), value);
        }
    }
    return bag;
}

template <typename P>
P Load(std::span<const Field<P>> fields, const PropertyBag& bag)
{
    P properties;
    for (const Field<P>& field : fields) {
        for (const auto& [key, value] : bag) {
            bool ok = false;
            const double v = value.toDouble(&ok);
            // The first entry that matches and is numeric wins. A matching entry that is not a
            // number is passed over and the search goes on, so a later duplicate can still supply
            // the value.
            if (ok && key.compare(QLatin1String(field.Key), Qt::CaseInsensitive) == 0) {
                Set(field, properties, v);
                break;
            }
        }
    }
    return properties;
}

}  // namespace

PropertyBag SaveTraceGraphProperties(const TraceGraphProperties& properties)
{
    // The type is named because a span parameter cannot be deduced from an array.
    return Save<G>(kGraphFields, properties);
}

TraceGraphProperties LoadTraceGraphProperties(const PropertyBag& bag)
{
    return Load<G>(kGraphFields, bag);
}

PropertyBag SaveTracePanelProperties(const TracePanelProperties& properties)
{
    return Save<T>(kPanelFields, properties);
}

TracePanelProperties LoadTracePanelProperties(const PropertyBag& bag)
{
    // An empty bag gives the struct's defaults, such as Split 1 and Trigger -1.
    return Load<T>(kPanelFields, bag);
}
