// A picture from outside is either refused by its header, or decodes in bounded memory and time.
#include "platform/web/PageBudget.h"

#include <SDL_image.h>

#include <string_view>

// SDL keeps an error message for each thread, which the leak checker counts at the end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2-2.0.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    if (!PageBudget::fitsPicture(std::string_view(bytes, size)))
        return 0;
    if (SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(bytes, int(size)), 1))
        SDL_FreeSurface(picture);
    return 0;
}
