#pragma once

namespace Content::Models
{

// What a shoe body looks like over the one geometry of its model.
enum class ShoeLook
{
    Worn,    // scuffed and dirty (the broken body, and the foam body before the foam)
    Clean,   // washed, unpainted primer: the water body under its wash layer, the paint body
    Painted, // finished in the paint colour (the clear body)
};

} // namespace Content::Models
