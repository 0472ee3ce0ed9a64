#pragma once

#include "Cobbler/RemoteConfig/IRemoteConfigProvider.h"

#include <string>
#include <variant>
#include <vector>

namespace RemoteConfig
{

// A remote key and the field it sets. C++ has no field marks to discover at run time, so each
// configuration class lists its remote fields once, in declaration order (RemoteFieldNames).
struct RemotePropertyMeta
{
    using Field = std::variant<std::string*, std::int32_t*, std::int64_t*, float*, double*, bool*>;

    std::string name;
    Field info;

    RemoteFieldType Type() const { return static_cast<RemoteFieldType>(info.index()); }
    // Sets the field when the value has its type.
    void Set(const RemoteValue& value) const;
};

// What a configuration class fills in: the mark of each remote field, `fields.Add("key", field)`.
class RemoteFieldNames
{
public:
    template <class T> void Add(std::string name, T& field) { metas_.push_back({std::move(name), &field}); }
    std::vector<RemotePropertyMeta> Take() { return std::move(metas_); }

private:
    std::vector<RemotePropertyMeta> metas_;
};

} // namespace RemoteConfig
