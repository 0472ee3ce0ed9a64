#include "Engine/Core/Log.h"

int main()
{
    Engine::Log::Info("Cobbler");
    return 0;
}
