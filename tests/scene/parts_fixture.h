// A chart with the parts of the category charts (value axis, category axis, legend,
// annotations) on its own records, a scripted dialog runner, and a small data matrix whose
// categories are "Q1".."Qn" (the chart holds its use).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/data_matrix.h"
#include "render/axis_records.h"
#include "render/chart_context.h"
#include "scene/annotations.h"
#include "scene/category_axis.h"
#include "scene/dialog_runner.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "scene_fixture.h"
#include "util/memory.h"

namespace scene::testing {

// The chart class adds four parts, built on the records of the chart's context, to the common
// ones, and the test class below owns such a chart together with a scripted dialog runner. Charts
// are made in two steps, first the object and then CreateParts, and data has to be the current
// matrix before either. CreateParts may run again after a test has changed the records, so that
// the parts mirror them.
class PartsChart : public TestChart {
public:
    using TestChart::TestChart;
    // The added parts were built with a pointer to this chart, so they go before the base
    // destructor takes the rest apart.
    ~PartsChart() override { DestroyOwnParts(); }
    void CreateParts() override {
        TestChart::CreateParts();
        // Deletes the parts of an earlier call before new ones replace the pointers. A part
        // pointer that a test kept from before the call is no longer valid.
        DestroyOwnParts();
        render::ChartContextRec& c = *GetContext();
        valueAxis = new ScaleAxis(this, c.scaleAxis, 0, 0);
        categoryAxis = new CategoryAxis(this);
        legend = new Legend(this);
        annotations = new AnnotationList(this);
    }
    void GetChildren(ElementPtrList& list) override {
        TestChart::GetChildren(list);
        list.Add(valueAxis);
        list.Add(categoryAxis);
        list.Add(legend);
        list.Add(annotations);
    }
    int16_t EditAnnotations() override {
        return annotations ? annotations->RunDialog(annotations->IndexOf(GetSelected()), 0.0f, 100.0f) : 0;
    }
    // Runs on null pointers too: in the first CreateParts none of the four parts exists yet, so
    // DeletePart has to accept null.
    void DestroyOwnParts() {
        DeletePart(valueAxis);
        DeletePart(categoryAxis);
        DeletePart(legend);
        DeletePart(annotations);
    }

    ScaleAxis* valueAxis = nullptr;
    CategoryAxis* categoryAxis = nullptr;
    Legend* legend = nullptr;
    AnnotationList* annotations = nullptr;
};

class PartsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SetDialogRunner(&runner);
    }
    // The order matters. The runner is a member of the test and must be unset before it is
    // destroyed, and the chart is deleted while the graphics tree still exists, as the base
    // TearDown resets that tree.
    void TearDown() override {
        SetDialogRunner(nullptr);
        delete chart;
        chart = nullptr;
        SceneTest::TearDown();
    }
    // A matrix of `categories` cases "Q1".. and two variables, current; then the chart on it.
    void MakeChartWithCategories(int categories) {
        model::DataMatrix* matrix = model::DataMatrix::Create(categories, 2);
        ASSERT_NE(matrix, nullptr);
        model::DataMatrix::AllocRowLabels(matrix);
        for (int c = 0; c < 2; ++c) model::DataMatrix::SetColumnLabel(matrix, ("s" + std::to_string(c)).c_str(), c);
        for (int r = 0; r < categories; ++r) {
            model::DataMatrix::SetRowLabel(matrix, ("Q" + std::to_string(r + 1)).c_str(), r);
            // The value is row plus column, so the row "Q3", index 2, holds 2 and 3.
            for (int c = 0; c < 2; ++c) model::DataMatrix::SetNumericValue(matrix, r + c, r, c);
        }
        // Made current before the chart is built, so that the chart finds this matrix when it is
        // created.
        model::DmSetCurrentMatrix(matrix);
        matrixPtr = matrix;
        MakePartsChart();
        chart->SelectAllCategories();
    }
    void MakePartsChart() {
        chart = MakeChart<PartsChart>("parts");
        ASSERT_NE(chart, nullptr);
        chart->CreateParts();
    }
    render::ChartContextRec& Context() { return *chart->GetContext(); }
    // An engine-pool copy of the text.
    static char* PoolText(const std::string& text) {
        // One byte more than the length, because the copy below includes the closing zero.
        char* copy = static_cast<char*>(util::MemAlloc(text.size() + 1));
        std::memcpy(copy, text.c_str(), text.size() + 1);
        return copy;
    }

    PartsChart* chart = nullptr;
    model::DataMatrix* matrixPtr = nullptr;
    ScriptedDialogRunner runner;
};

}  // namespace scene::testing
