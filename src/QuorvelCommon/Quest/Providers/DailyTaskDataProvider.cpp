/*
 * Draws one set of daily quests by weight. GetTasks walks the configured categories and, for each,
 * keeps making random numbers and handing them to PickInPass until Size distinct tasks are chosen.
 * A pass that finds nothing is simply repeated with a new number, up to a limit. The chosen tasks
 * then enter the result under their ids with fresh progress.
 */
#include "QuorvelCommon/Quest/Providers/DailyTaskDataProvider.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace QuorvelCommon::Quest::Providers
{

namespace
{
using Task = std::shared_ptr<const Config::TaskData>;

// Compares the shared pointers, not the ids, so two separately read copies of a task count as
// different.
bool Contains(const std::vector<Task>& chosen, const Task& task)
{
    return std::find(chosen.begin(), chosen.end(), task) != chosen.end();
}

std::int32_t TotalWeight(const Config::CategoryData& category)
{
    std::int32_t total = 0;
    for (const auto& item : category.Items)
        total += item.Weight;
    return total;
}
} // namespace

Task DailyTaskDataProvider::PickInPass(const Config::CategoryData& category, const std::vector<Task>& chosen,
                                       double r)
{
    // With weights 2, 3 and 5 the running sums are 2, 5 and 10: r = 4 picks the second entry, or
    // the third if the second is already chosen. If both are chosen the pass ends with null,
    // though the first may still be free.
    std::int32_t sum = 0;
    for (const auto& item : category.Items)
    {
        sum += item.Weight;
        if (static_cast<double>(sum) >= r && !Contains(chosen, item.TaskData))
            return item.TaskData;
    }
    return nullptr;
}

Data::DailyQuestData::Quests DailyTaskDataProvider::GetTasks(const Data::DailyQuestData::Quests*)
{
    Data::DailyQuestData::Quests result;
    for (const auto& category : config_.Categories)
    {
        // Counts entries, not distinct tasks: Size 2 with one task listed twice passes here and is
        // stopped by the pass limit below.
        if (category.Size > static_cast<std::int32_t>(category.Items.size()))
            throw std::logic_error("Not enough tasks in the category");
        // The limit covers the whole category, so Size 3 allows 30000 passes, counting those that
        // pick a task. The product is 64-bit because a large Size would overflow 32 bits.
        std::vector<Task> chosen;
        // A category whose weights can never reach enough distinct tasks would draw for ever.
        const long long passes = static_cast<long long>(MaxPassesPerTask) * std::max(category.Size, 1);
        for (long long pass = 0; static_cast<std::int32_t>(chosen.size()) < category.Size; ++pass)
        {
            if (pass == passes)
                throw std::logic_error("Not enough tasks in the category: no " +
                                       std::to_string(category.Size) + " distinct tasks could be drawn");
            const double r = random_.RangeClosed(1.0, static_cast<double>(TotalWeight(category)));
            if (Task task = PickInPass(category, chosen, r))
                chosen.push_back(std::move(task));
        }
        for (const auto& task : chosen)
            result.Add(task->Id, Data::QuestData{});
    }
    return result;
}

} // namespace QuorvelCommon::Quest::Providers
