/*
 * Checks how a container builds objects from JSON files, both through a binding that names an
 * asset and through an installer that reads one asset and binds what it read. The fixture points
 * the engine's global assets path at a temporary folder, the tests write JSON files into its
 * "settings" subfolder, and resolving or installing then reads them by name. The structs carry the
 * from_json friends that the JSON library finds through argument-dependent lookup. The last test
 * covers the errors for missing or wrongly shaped assets.
 */
#include "Engine/Core/Resources.h"
#include "Engine/Di/BindBuilders.h"
#include "Engine/Di/SettingsAssetInstaller.h"
#include "Engine/Di/SettingsAssetReader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace Di = Engine::Di;

namespace
{
struct LevelReward
{
    int coins = 0;
    friend void from_json(const nlohmann::ordered_json& json, LevelReward& value)
    {
        json.at("coins").get_to(value.coins);
    }
};

struct Atlases
{
    std::vector<std::string> atlases;
    friend void from_json(const nlohmann::ordered_json& json, Atlases& value)
    {
        // A number under this key, as in the "Broken" asset, makes the conversion to a vector
        // throw.
        json.at("atlases").get_to(value.atlases);
    }
};

struct Provider
{
    std::string source = "remote";
};

// A settings object with an injection method, like a remote-tunable config.
struct RemoteConfig
{
    int minimalVersion = 0;
    Provider* provider = nullptr;
    // Keeps only the address, so the provider has to outlive this object.
    void Construct(Provider& p) { provider = &p; }
    friend void from_json(const nlohmann::ordered_json& json, RemoteConfig& value)
    {
        json.at("minimalVersion").get_to(value.minimalVersion);
    }
};

class SettingsInstaller : public Di::SettingsAssetInstaller<SettingsInstaller>
{
public:
    static constexpr const char* AssetName = "SettingsInstaller";

    // at() throws when the key is absent, which is how an asset holding only "Reward" makes the
    // installation fail.
    void Read(const nlohmann::ordered_json& asset) override { asset.at("LevelReward").get_to(reward_); }
    void InstallBindings(Di::DiContainer& container) override
    {
        container.Bind<LevelReward>().FromInstance(reward_);
    }

private:
    LevelReward reward_;
};

class SettingsAssetTest : public ::testing::Test
{
protected:
    SettingsAssetTest()
        : previous_(Engine::Resources::AssetsPath()),
          folder_(std::filesystem::temp_directory_path() / ("di-settings-" + std::to_string(::getpid())))
    {
        // previous_ has already been saved by the initializer list, so the global path can be
        // replaced here. The process id in the folder name keeps test processes running at the
        // same time apart.
        std::filesystem::create_directories(folder_ / "settings");
        Engine::Resources::SetAssetsPath(folder_);
    }
    ~SettingsAssetTest() override
    {
        Engine::Resources::SetAssetsPath(previous_);
        std::filesystem::remove_all(folder_);
    }
    void Write(const std::string& name, const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a container reads it.
        std::ofstream(folder_ / "settings" / (name + ".json")) << text;
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(SettingsAssetTest, BindingsReadTheirAssetAndInjectIt)
{
    Write("SpriteAtlases", R"({"atlases": ["ui", "shoes"]})");
    Write("GameRemote", R"({"minimalVersion": 12})");
    Di::DiContainer container("Application");
    container.Bind<Atlases>().FromSettingsAsset("SpriteAtlases").AsSingle();
    container.Bind<Provider>().AsSingle();
    container.Bind<RemoteConfig>().FromSettingsAsset("GameRemote").AsSingle();

    EXPECT_EQ(container.Resolve<Atlases>()->atlases, (std::vector<std::string>{"ui", "shoes"}));
    EXPECT_EQ(container.Resolve<Atlases>(), container.Resolve<Atlases>());
    auto config = container.Resolve<RemoteConfig>();
    EXPECT_EQ(config->minimalVersion, 12);
    // The JSON has no provider entry, so this pointer can only have been set through Construct.
    EXPECT_EQ(config->provider, container.Resolve<Provider>().get());
}

TEST_F(SettingsAssetTest, SettingsInstallerBindsFieldsThatOutliveIt)
{
    Write("SettingsInstaller", R"({"LevelReward": {"coins": 150}})");
    Di::DiContainer container("Application");
    SettingsInstaller::Install(container);
    EXPECT_EQ(container.Resolve<LevelReward>()->coins, 150);
}

TEST_F(SettingsAssetTest, UnreadableAssetsNameTheAssetAndTheType)
{
    Write("Broken", R"({"atlases": 5})");
    Write("SettingsInstaller", R"({"Reward": {}})");
    Di::DiContainer container("Application");
    container.Bind<Atlases>().FromSettingsAsset("Broken");
    container.Bind<LevelReward>().FromSettingsAsset("Missing");

    // Each action is wrapped in a lambda so that it throws inside the try block below, not while
    // the table is built.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { container.Resolve<Atlases>(); }, "Settings asset \"Broken\" could not be read into"},
        {[&] { container.Resolve<LevelReward>(); }, "Settings asset \"Missing\" could not be read"},
        {[&] { SettingsInstaller::Install(container); }, "Settings asset \"SettingsInstaller\" of"},
    };
    for (const auto& [act, message] : cases)
        try
        {
            act();
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << message;
        }
        catch (const Di::DiError& error)
        {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
}

} // namespace
