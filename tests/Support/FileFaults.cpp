/*
 * Installs a hook that answers the chosen step of matching files with the error and everything
 * else with 0, counting its hits.
 */
#include "Support/FileFaults.h"

namespace TestSupport
{

FileFaults::FileFaults(Engine::IO::FileStep step, int error, std::string fileName)
{
    Engine::IO::AtomicFile::SetFaultHook(
        [this, step, error, name = std::move(fileName)](Engine::IO::FileStep at,
                                                        const std::filesystem::path& file)
        {
            if (at != step || (!name.empty() && file.filename() != name))
                return 0;
            ++hits_;
            return error;
        });
}

FileFaults::~FileFaults()
{
    // The hook captures this, so it must not outlive the object.
    Engine::IO::AtomicFile::SetFaultHook(nullptr);
}

} // namespace TestSupport
