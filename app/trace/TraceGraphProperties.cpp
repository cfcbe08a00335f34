// Saving and loading a trace screen's properties.
#include "app/trace/TraceGraphProperties.h"

#include <type_traits>
#include <variant>

namespace {

using P = TraceGraphProperties;
using Member = std::variant<bool P::*, std::int16_t P::*, std::int32_t P::*, float P::*>;

struct Field {
    const char* Key;
    Member Where;
};

const Field kFields[] = {
    {"Enabled", &P::Enabled},       {"No", &P::No},
    {"LeftMargin", &P::LeftMargin}, {"AxisDiv", &P::AxisDiv},
    {"TimeStart", &P::TimeStart},   {"TimeDiv", &P::TimeDiv},
    {"CursorA", &P::CursorA},       {"CursorB", &P::CursorB},
    {"ColorA", &P::ColorA},         {"ColorB", &P::ColorB},
    {"TraceMode", &P::TraceMode},   {"MachineCode", &P::MachineCode},
    {"Trigger", &P::Trigger},
};

double Get(const Field& field, const P& p)
{
    return std::visit([&p](auto member) { return static_cast<double>(p.*member); }, field.Where);
}

void Set(const Field& field, P& p, double value)
{
    std::visit(
        [&p, value](auto member) {
            using T = std::remove_reference_t<decltype(p.*member)>;
            p.*member = static_cast<T>(value);
        },
        field.Where);
}

}  // namespace

PropertyBag SaveTraceGraphProperties(const TraceGraphProperties& properties)
{
    const P defaults;
    PropertyBag bag;
    for (const Field& field : kFields) {
        const double value = Get(field, properties);
        if (value != Get(field, defaults)) {
            bag.emplace_back(QString::fromLatin1(field.Key), value);
        }
    }
    return bag;
}

TraceGraphProperties LoadTraceGraphProperties(const PropertyBag& bag)
{
    P properties;
    for (const Field& field : kFields) {
        for (const auto& [key, value] : bag) {
            bool ok = false;
            const double v = value.toDouble(&ok);
            if (ok && key.compare(QLatin1String(field.Key), Qt::CaseInsensitive) == 0) {
                Set(field, properties, v);
                break;
            }
        }
    }
    return properties;
}
