// The carousel's operations as the exports see them.
#include "host/carousel_ops_internal.h"

namespace host {

namespace {
CarouselOps ops;
}  // namespace

void SetCarouselOps(const CarouselOps& o) { ops = o; }
const CarouselOps& GetCarouselOps() { return ops; }

}  // namespace host
