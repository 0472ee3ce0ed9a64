#pragma once

#include <string>

namespace QuorvelCommon::PreviewDrawer
{

class IPreviewableItem
{
public:
    virtual ~IPreviewableItem() = default;
    // The name of the template (in Engine::Resources) shown as the item's 3D preview; empty for none.
    virtual std::string PreviewPrefab() const = 0;
};

} // namespace QuorvelCommon::PreviewDrawer
