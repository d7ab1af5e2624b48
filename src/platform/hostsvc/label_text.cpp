// The host manager's value-label conversion: the identity for single-byte text.
#include "platform/hostsvc/label_text.h"

namespace hostsvc {

char* LabelTextConvert(char* text, int32_t /*length*/) { return text; }

}  // namespace hostsvc
