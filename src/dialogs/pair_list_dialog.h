// Dialog 7144: the variable pairs of a scatterplot that shows several pairs. Two variables
// selected in the list make one pair (the upper one first); pairs are removed, and swapped in
// place, from the pair list. At most 500 pairs; OK needs two.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/hosted_control.h"
#include "controls/list_box_control.h"
#include "scene/data_source.h"

namespace dialogs {

inline constexpr int16_t kPairListResource = 7144;
inline constexpr size_t kMaxVariablePairs = 500;
// The pair line: a format of two strings (the first and the second variable's name).
inline constexpr int32_t kPairFormatText = 7043;

struct VariablePair {
    scene::DataItemRec first, second;
};

class PairListDialog : public controls::Dialog {
public:
    // Pair lines are at most this many characters; the format at most 19.
    inline static constexpr size_t kPairLineMax = 143;
    inline static constexpr size_t kPairFormatField = 20;

    // Keeps the first 500 pairs. The text (null: string 7042) shows in field 100, enabled only
    // when the flag is 1 and a text is given.
    PairListDialog(toolkit::WindowBase* parent, const scene::DataItemList& variables,
                   const std::vector<VariablePair>& pairs, int16_t infoFlag, const char* infoText);
    ~PairListDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

    const std::vector<VariablePair>& Pairs() const { return pairs_; }
    const char* PairFormat() const { return pairFormat_; }
    std::string PairLine(const VariablePair& pair) const;
    // 1 when the text is a pair format: exactly two "%s" and otherwise only "%%".
    static bool IsPairFormat(const char* format);

private:
    void AddPair();
    void RemovePairs();
    void SwapPairs();
    void Update();

    scene::DataItemList variables_;
    std::vector<VariablePair> pairs_;
    int16_t infoFlag_;
    bool hasInfo_;
    std::string infoText_;
    char pairFormat_[kPairFormatField] = {};
    std::unique_ptr<controls::ListBoxControl> variableBox_, pairBox_;
    std::unique_ptr<controls::HostedControl> arrow_;
    std::unique_ptr<controls::Control> info_, firstField_, secondField_;
};

}  // namespace dialogs
