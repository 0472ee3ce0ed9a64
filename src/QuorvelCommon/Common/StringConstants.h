#pragma once

namespace QuorvelCommon::Common
{

struct StringConstants
{
    // Binding identifier of the transform that parks pooled shop pages.
    static constexpr char OBJECT_POOL_GO[] = "object_pool_go";
};

} // namespace QuorvelCommon::Common
