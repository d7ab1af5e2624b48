// Numbers read from texts in the C locale, whatever locale the process runs in.
#include "util/c_number_internal.h"

#include <cstdlib>
#include <locale.h>

namespace util {

namespace {
locale_t CLocale() {
    static locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}
}  // namespace

double AtofC(const char* text) { return text ? ::strtod_l(text, nullptr, CLocale()) : 0.0; }

int64_t AtolC(const char* text) { return text ? ::strtoll_l(text, nullptr, 10, CLocale()) : 0; }

}  // namespace util
