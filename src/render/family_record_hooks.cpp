// The families' services on their records.
#include "render/family_record_hooks.h"

namespace render {

namespace {
FamilyRecordHooks& Hooks() {
    static FamilyRecordHooks hooks;
    return hooks;
}
}  // namespace

void SetFamilyRecordHooks(const FamilyRecordHooks& hooks) { Hooks() = hooks; }
const FamilyRecordHooks& GetFamilyRecordHooks() { return Hooks(); }

}  // namespace render
