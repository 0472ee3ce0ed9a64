#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace Content::Models
{

// The numbers a shoe model is built from (lengths in world units; positions along the shoe as
// shares of its length, 0 at the heel, 1 at the toe).
struct ShoeDesign
{
    std::string name;
    float length = 3.0f;
    // Plan outline of the sole: half-widths at the heel, waist and ball, and how far the toe tip
    // leans to the medial side.
    float heelHalfWidth = 0.48f;
    float waistHalfWidth = 0.44f;
    float ballHalfWidth = 0.6f;
    float toeLean = 0.06f;

    // Sole: top height at heel and toe, how far the toe springs up, and how far its wall bulges.
    float soleHeel = 0.5f;
    float soleToe = 0.36f;
    float toeSpring = 0.12f;
    float soleBulge = 0.035f;
    float outsoleShare = 0.24f; // lower part of the wall in outsole colour
    Engine::Color outsole{0.32f, 0.33f, 0.37f, 1.0f};
    Engine::Color midsole{0.97f, 0.95f, 0.9f, 1.0f};
    Engine::Color stripe{0.2f, 0.55f, 0.9f, 1.0f};
    float stripeAt = 0.55f; // height of the stripe's centre up the midsole, 0..1
    float stripeWidth = 0.12f;
    float stripeWaves = 3.0f; // waves of the layer lines along the length
    bool heelWindow = false;  // a cushion window in the lateral heel of the midsole

    // Upper: height above the sole at heel, collar and toe; inset from the sole's edge.
    float upperHeel = 0.95f;
    float upperToe = 0.42f;
    float upperInset = 0.07f;
    float squareness = 2.6f; // superellipse exponent of the cross-sections
    float sideLean = 0.22f;  // how much narrower the upper is at the top than at the sole
    // Foot opening (s range, gap half-width as a share of the section) and lace throat.
    float collarFrom = 0.06f;
    float collarTo = 0.4f;
    float collarOpening = 0.72f;
    float throatTo = 0.7f;
    float throatHalfWidth = 0.14f;
    int eyelets = 5;
    Engine::Color trim{0.24f, 0.25f, 0.3f, 1.0f};
    Engine::Color lace{0.97f, 0.97f, 0.95f, 1.0f};
    bool ankleStrap = false;

    // Torn seam on the lateral quarter (seamAt < 0: none).
    float seamAt = -1.0f;
    // Loose sole hinged at the heel.
    bool looseSole = false;
};

} // namespace Content::Models
