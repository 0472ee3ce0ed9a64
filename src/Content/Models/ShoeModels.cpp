/*
 * Presets of one parametric shoe: each function starts from ShoeDesign's defaults, overrides the
 * fields that set its model apart and hands the design to a ShoeBuilder. Nothing is kept between
 * calls. A field left unset follows its default, so changing a default reshapes each model that
 * relies on it.
 */
#include "Content/Models/ShoeModels.h"

#include "Content/Models/ShoeBuilder.h"

namespace Content::Models
{

ShoeModel ShoeModels::ChunkyTrainer()
{
    ShoeDesign d;
    d.name = "chunky trainer";
    d.soleHeel = 0.56f;
    d.soleToe = 0.4f;
    d.soleBulge = 0.05f;
    d.stripe = {0.28f, 0.62f, 0.95f, 1.0f};
    d.stripeWaves = 2.5f;
    d.upperHeel = 0.95f;
    d.upperToe = 0.36f;
    d.squareness = 2.3f;
    d.collarOpening = 0.8f;
    // Zero or more asks for the seam; the other two models keep -1. With the default length of 3.0
    // it lies 0.4 * 3.0 = 1.2 units from the heel, level with the front end of the foot opening
    // (collarTo is 0.4 too).
    d.seamAt = 0.4f;
    return ShoeBuilder(d).Build();
}

ShoeModel ShoeModels::LowRunner()
{
    ShoeDesign d;
    d.name = "low runner";
    d.length = 3.1f;
    d.heelHalfWidth = 0.42f;
    d.waistHalfWidth = 0.36f;
    d.ballHalfWidth = 0.54f;
    d.toeLean = 0.1f;
    d.soleHeel = 0.42f;
    d.soleToe = 0.2f;
    d.toeSpring = 0.16f;
    d.soleBulge = 0.02f;
    d.outsoleShare = 0.18f;
    d.midsole = {0.96f, 0.96f, 0.97f, 1.0f};
    d.stripe = {0.55f, 0.82f, 0.98f, 1.0f};
    d.stripeAt = 0.55f;
    d.stripeWidth = 0.5f;
    d.stripeWaves = 1.0f;
    d.heelWindow = true;
    d.upperHeel = 0.78f;
    d.upperToe = 0.34f;
    d.squareness = 2.2f;
    d.collarTo = 0.38f;
    d.collarOpening = 0.78f;
    d.throatTo = 0.72f;
    d.throatHalfWidth = 0.12f;
    d.eyelets = 6;
    d.trim = {0.2f, 0.22f, 0.28f, 1.0f};
    d.looseSole = true;
    return ShoeBuilder(d).Build();
}

ShoeModel ShoeModels::HighTop()
{
    ShoeDesign d;
    d.name = "high top";
    d.length = 3.0f;
    d.heelHalfWidth = 0.46f;
    d.ballHalfWidth = 0.58f;
    d.soleHeel = 0.34f;
    d.soleToe = 0.3f;
    d.toeSpring = 0.08f;
    d.soleBulge = 0.015f;
    d.outsoleShare = 0.3f;
    d.stripe = {0.9f, 0.3f, 0.25f, 1.0f};
    d.stripeWidth = 0.1f;
    d.stripeWaves = 0.0f;
    // Counted from the sole's top, so the heel rises to about 0.34 + 1.55 = 1.89.
    d.upperHeel = 1.55f;
    d.upperToe = 0.44f;
    d.collarFrom = 0.04f;
    d.collarTo = 0.34f;
    d.collarOpening = 0.7f;
    d.throatTo = 0.72f;
    d.eyelets = 8;
    d.ankleStrap = true;
    return ShoeBuilder(d).Build();
}

} // namespace Content::Models
