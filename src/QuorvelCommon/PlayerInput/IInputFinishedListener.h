/*
 * Carries the end of an input to whoever listens, without arguments.
 */
#pragma once

namespace QuorvelCommon::PlayerInput
{

class IInputFinishedListener
{
public:
    virtual ~IInputFinishedListener() = default;
    virtual void OnInputFinished() = 0;
};

} // namespace QuorvelCommon::PlayerInput
