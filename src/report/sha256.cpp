/*
 * Hashes the bytes in one pass with GLib's checksum.
 */
#include "report/sha256.h"

#include <glib.h>

namespace velmar::report {

std::string Sha256Hex(std::string_view bytes) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
    // The checksum owns this text, so it is copied before the free.
    std::string hex = g_checksum_get_string(checksum);
    g_checksum_free(checksum);
    return hex;
}

}  // namespace velmar::report
