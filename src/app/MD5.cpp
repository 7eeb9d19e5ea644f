/*
 * Hashes the text by its length, so zero bytes within it count.
 */
#include "app/MD5.h"

#include <md5.h>

#include <cstdint>

namespace pintu {

std::string MD5::GetMD5(std::string_view text) {
    // Room for 32 digits and the closing zero; the returned string copies them before the buffer
    // goes.
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
}

}  // namespace pintu
