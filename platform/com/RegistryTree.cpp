/*
 * Keeps the registry as one flat map from lower-cased full path to key record, so the tree exists
 * only through path prefixes. The spelling a key was created with stays in its record, and
 * Serialize and SubKeys hand that out. Parse and Serialize are the two ends of a line-based,
 * tab-separated text form whose fields go through Escape and Unescape. The ancestors of a key are
 * present too: Parse fills the gaps, CreateKey adds the missing ones and DeleteTree takes a
 * subtree as a whole.
 */
#include "platform/com/RegistryTree.h"

#include <algorithm>

namespace comrt {
namespace {

// Compared with the whole first line, so even a trailing carriage return makes Parse reject the
// text.
constexpr std::string_view kHeader = "keldare-class-registry 1";

// Folds ASCII letters only; the bytes of multi-byte UTF-8 characters pass unchanged, so names that
// differ in the case of an accented letter stay different.
std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

bool SameName(std::string_view a, std::string_view b)
{
    return Lower(a) == Lower(b);
}

// Key paths without leading, trailing or doubled separators.
std::string Normalize(std::string_view path)
{
    std::string out;
    for (char c : path) {
        if (c == '\\' && (out.empty() || out.back() == '\\'))
            continue;
        out += c;
    }
    if (!out.empty() && out.back() == '\\')
        out.pop_back();
    return out;
}

// A\B\C gives A\B, and a top-level key gives the empty string, which is what ends the loops that
// climb towards the root.
std::string ParentOf(const std::string& path)
{
    const auto cut = path.rfind('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// Tab and newline separate fields and lines, so they may not appear raw in a field; the backslash
// is doubled because it introduces the escapes.
std::string Escape(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Accepts just the four escapes that Escape writes; an unknown one, or a backslash at the very
// end, yields nothing and so fails the whole Parse.
std::optional<std::string> Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Keeps empty fields, so a V line for the default value still splits into three with an empty
// name. The result has at least one field, which lets Parse read fields[0] unchecked.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

}  // namespace

std::optional<RegistryTree> RegistryTree::Parse(std::string_view text)
{
    RegistryTree tree;
    // The key of the last K line, to which V lines belong; a V line before the first K line is
    // rejected.
    Key* current = nullptr;
    bool first = true;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Without a final newline this ends up one past the text size, which also stops the loop.
        start = end + 1;
        if (first) {
            if (line != kHeader)
                return std::nullopt;
            first = false;
            continue;
        }
        if (line.empty())
            continue;
        const auto fields = SplitFields(line);
        if (fields[0] == "K" && (fields.size() == 2 || (fields.size() == 3 && fields[2] == "readonly"))) {
            auto path = Unescape(fields[1]);
            // A path that is not already in normalized form is refused, not repaired, because the
            // map key below is built from it directly.
            if (!path || path->empty() || Normalize(*path) != *path)
                return std::nullopt;
            // A path that occurs twice, even in different case, lands in the same record: later
            // values are appended, while spelling and read-only mark come from the later line.
            current = &tree.keys_[Lower(*path)];
            current->path = *path;
            current->readOnly = fields.size() == 3;
        } else if (fields[0] == "V" && fields.size() == 3 && current) {
            auto name = Unescape(fields[1]);
            auto data = Unescape(fields[2]);
            if (!name || !data)
                return std::nullopt;
            current->values.emplace_back(*name, *data);
        } else {
            return std::nullopt;
        }
    }
    if (first)
        return std::nullopt;
    // Every key's parents exist, as they would after CreateKey.
    for (const auto& [lower, key] : std::map<std::string, Key>(tree.keys_)) {
        // The outer loop walks a copy, so it visits just the keys read from the text while parents
        // are added. For A\B\C it looks at A\B, then A.
        for (auto parent = ParentOf(key.path); !parent.empty(); parent = ParentOf(parent)) {
            auto& p = tree.keys_[Lower(parent)];
            // An empty path marks a record that the lookup has just created; a parent that the
            // text lists keeps its own spelling.
            if (p.path.empty())
                p.path = parent;
        }
    }
    return tree;
}

// Keys come out in the order of their lower-case paths, whatever order they were created in, and
// values in their stored order.
std::string RegistryTree::Serialize() const
{
    std::string out(kHeader);
    out += '\n';
    for (const auto& [lower, key] : keys_) {
        out += "K\t" + Escape(key.path) + (key.readOnly ? "\treadonly\n" : "\n");
        for (const auto& [name, data] : key.values) {
            out += "V\t" + Escape(name) + "\t" + Escape(data) + "\n";
        }
    }
    return out;
}

const RegistryTree::Key* RegistryTree::Find(std::string_view path) const
{
    const auto it = keys_.find(Lower(Normalize(path)));
    return it == keys_.end() ? nullptr : &it->second;
}

RegistryTree::Key* RegistryTree::Find(std::string_view path)
{
    const auto it = keys_.find(Lower(Normalize(path)));
    return it == keys_.end() ? nullptr : &it->second;
}

bool RegistryTree::KeyExists(std::string_view path) const
{
    return Find(path) != nullptr;
}

HRESULT RegistryTree::CreateKey(std::string_view path)
{
    const std::string full = Normalize(path);
    if (full.empty())
        return E_INVALIDARG;
    // This refusal also covers SetValue, which relies on it for its read-only check.
    if (const Key* existing = Find(full))
        return existing->readOnly ? E_ACCESSDENIED : S_OK;
    std::vector<std::string> missing;
    std::string parent = full;
    // Climbs to the nearest existing ancestor: for A\B\C with only A present, it collects A\B\C
    // and A\B and stops at A.
    for (; !parent.empty() && !Find(parent); parent = ParentOf(parent))
        missing.push_back(parent);
    // Tested before the first insertion, so a refusal leaves the tree unchanged.
    if (!parent.empty() && Find(parent)->readOnly)
        return E_ACCESSDENIED;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        keys_[Lower(*it)].path = *it;
    }
    return S_OK;
}

HRESULT RegistryTree::SetValue(std::string_view path, std::string_view name, std::string_view data)
{
    if (const HRESULT hr = CreateKey(path); FAILED(hr))
        return hr;
    // Cannot be null here, as CreateKey has just succeeded for the same path.
    Key* key = Find(path);
    for (auto& [existing, value] : key->values) {
        if (SameName(existing, name)) {
            // Only the data is replaced; the name keeps the spelling it was first stored with.
            value = data;
            return S_OK;
        }
    }
    key->values.emplace_back(name, data);
    return S_OK;
}

std::optional<std::string> RegistryTree::GetValue(std::string_view path, std::string_view name) const
{
    if (const Key* key = Find(path)) {
        for (const auto& [existing, value] : key->values) {
            if (SameName(existing, name))
                return value;
        }
    }
    return std::nullopt;
}

HRESULT RegistryTree::DeleteValue(std::string_view path, std::string_view name)
{
    Key* key = Find(path);
    if (!key)
        return S_FALSE;
    // Comes before the search, so a read-only key answers E_ACCESSDENIED even when it has no such
    // value.
    if (key->readOnly)
        return E_ACCESSDENIED;
    const auto removed = std::erase_if(key->values, [&](const auto& v) { return SameName(v.first, name); });
    return removed ? S_OK : S_FALSE;
}

HRESULT RegistryTree::DeleteTree(std::string_view path)
{
    const std::string root = Lower(Normalize(path));
    if (root.empty())
        return E_INVALIDARG;
    // The separator test keeps siblings out: with root a\b, a\b\c belongs to the tree but a\bc
    // does not.
    auto inTree = [&](const std::string& lower) {
        return lower == root ||
               (lower.size() > root.size() && lower.compare(0, root.size(), root) == 0 && lower[root.size()] == '\\');
    };
    bool found = false;
    // Checks the whole subtree before erasing, since the read-only key may be the last one found.
    for (const auto& [lower, key] : keys_) {
        if (!inTree(lower))
            continue;
        if (key.readOnly)
            return E_ACCESSDENIED;
        found = true;
    }
    std::erase_if(keys_, [&](const auto& entry) { return inTree(entry.first); });
    return found ? S_OK : S_FALSE;
}

HRESULT RegistryTree::SetReadOnly(std::string_view path, bool readOnly)
{
    Key* key = Find(path);
    if (!key)
        return REGDB_E_KEYMISSING;
    key->readOnly = readOnly;
    return S_OK;
}

// An empty path lists the top-level keys, whose parent is the empty string.
std::vector<std::string> RegistryTree::SubKeys(std::string_view path) const
{
    const std::string parent = Lower(Normalize(path));
    std::vector<std::string> names;
    for (const auto& [lower, key] : keys_) {
        if (Lower(ParentOf(key.path)) == parent)
            names.push_back(key.path.substr(key.path.rfind('\\') + 1));
    }
    return names;
}

std::vector<std::pair<std::string, std::string>> RegistryTree::Values(std::string_view path) const
{
    const Key* key = Find(path);
    return key ? key->values : std::vector<std::pair<std::string, std::string>>{};
}

}  // namespace comrt
