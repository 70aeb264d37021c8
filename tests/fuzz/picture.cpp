// A picture from outside is either refused by its header, or decodes in bounded memory and time.
#include "platform/web/PageBudget.h"

#include <SDL_image.h>

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    if (!PageBudget::fitsPicture(std::string_view(bytes, size)))
        return 0;
    if (SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(bytes, int(size)), 1))
        SDL_FreeSurface(picture);
    return 0;
}
