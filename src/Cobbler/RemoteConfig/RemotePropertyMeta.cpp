/*
 * Writes a remote value into the configuration field that the meta points to.
 */
#include "Cobbler/RemoteConfig/RemotePropertyMeta.h"

namespace RemoteConfig
{

void RemotePropertyMeta::Set(const RemoteValue& value) const
{
    std::visit(
        [&value](auto* field)
        {
            using T = std::remove_pointer_t<decltype(field)>;
            // Types must match exactly: an int32 value leaves an int64 field untouched.
            if (const T* typed = std::get_if<T>(&value))
                *field = *typed;
        },
        info);
}

} // namespace RemoteConfig
