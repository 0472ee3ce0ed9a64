// DataContainer::Save() with every profile record populated: the whole save that runs on focus loss,
// and the text building alone, to tell the disk's share (one flushed temporary file and one rename
// per record) from ours. LoadAll() reads the files back, as a start does; its time must grow in
// proportion to the inventory.
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommon::UserProfile::UserData;
using QuorvelCommon::UserProfile::UserInventory;

class SaveFolder
{
public:
    SaveFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-save-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A well-played profile: both currencies, `items` owned shop items, a slot per tenth of them.
void Populate(DataContainer& container, int items)
{
    auto& inventory = container.GetData<UserInventory>();
    inventory.AddItem("coins", 123456);
    inventory.AddItem("keys", 17);
    for (int i = 0; i < items; ++i)
        inventory.AddItem("shop_item_" + std::to_string(i), 1);
    auto& data = container.GetData<UserData>();
    data.SetName("Player");
    data.SetLevel(87);
    for (int i = 0; i < items / 10 + 1; ++i)
        data.EquippedItemIds().Set("slot_" + std::to_string(i), "shop_item_" + std::to_string(i));
}

void BM_Save(benchmark::State& state)
{
    SaveFolder folder;
    DataContainer container(folder.Path());
    container.RegisterSaveable(std::make_unique<UserInventory>())
        .RegisterSaveable(std::make_unique<UserData>());
    Populate(container, static_cast<int>(state.range(0)));
    for (auto _ : state)
        container.Save();
}
BENCHMARK(BM_Save)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SerializeData(benchmark::State& state)
{
    SaveFolder folder;
    DataContainer container(folder.Path());
    container.RegisterSaveable(std::make_unique<UserInventory>())
        .RegisterSaveable(std::make_unique<UserData>());
    Populate(container, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string inventory = container.GetData<UserInventory>().SerializeData();
        const std::string data = container.GetData<UserData>().SerializeData();
        bytes += inventory.size() + data.size();
        benchmark::DoNotOptimize(inventory.data());
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SerializeData)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_LoadAll(benchmark::State& state)
{
    SaveFolder folder;
    DataContainer container(folder.Path());
    container.RegisterSaveable(std::make_unique<UserInventory>())
        .RegisterSaveable(std::make_unique<UserData>());
    Populate(container, static_cast<int>(state.range(0)));
    container.Save();
    for (auto _ : state)
        container.LoadAll();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAll)->Arg(200)->Arg(2000)->Arg(20000)->Complexity()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
