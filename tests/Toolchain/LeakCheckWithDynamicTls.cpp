// The leak check at exit must survive threads that hold a dlopened library's dynamic TLS, as a
// GL driver's worker threads do at the end of every test that draws.
#include <dlfcn.h>
#include <unistd.h>

#include <barrier>
#include <cstdio>
#include <thread>

int main(int, char** argv)
{
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library)
    {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto* touch = reinterpret_cast<long* (*)()>(dlsym(library, "TouchThreadLocalBlock"));
    std::barrier touched(2);
    std::thread([&] {
        touch();
        touched.arrive_and_wait();
        for (;;)
            pause();
    }).detach();
    touched.arrive_and_wait();
    return 0;
}
