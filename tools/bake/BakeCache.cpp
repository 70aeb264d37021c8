/*
 * Names bytes by the first 24 of the 32 hexadecimal digits of their MD5 sum.
 */
#include "bake/BakeCache.h"

#include <glib.h>

std::string digest(std::string_view bytes)
{
    gchar* sum =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string shortened(sum, 24);
    g_free(sum);
    return shortened;
}
