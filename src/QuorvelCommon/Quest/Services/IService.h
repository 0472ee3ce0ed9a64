#pragma once

namespace QuorvelCommon::Quest::Services
{

// The host starts and stops the quest services itself; they are not the container's entry points.
class IService
{
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class IDailyQuestService : public IService
{
public:
    virtual void ShowWindow() = 0;
};

class IAchievementsService : public IService
{
public:
    virtual void ShowWindow() = 0;
};

} // namespace QuorvelCommon::Quest::Services
