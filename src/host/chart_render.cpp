// Charts drawn through hidden picture windows.
#include "host/chart_render.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "host/chart_factory_internal.h"
#include "host/chart_failure.h"
#include "host/chart_source_internal.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/host_data_files.h"
#include "host/host_loop.h"
#include "host/picture_output.h"
#include "host/rotation_angles_internal.h"
#include "host/window_exports.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/ini_cache.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "scene/chart.h"
#include "scene/chart_classes.h"

namespace host {

namespace {

// The 3-D bars and the 3-D scatterplot: the charts a turn applies to.
bool Is3d(render::ChartType type) {
    return render::TraitsOf(type).hiddenSurfaces == render::HiddenSurfaceMode::View3d;
}

// Saves through the window: Save As with the chooser answered by the name.
bool SaveThroughWindow(ChartWindow& window, const std::string& name) {
    toolkit::SetScriptedChoice(&name);
    const int16_t saved = window.SaveAs();
    toolkit::SetScriptedChoice(nullptr);
    return saved != 0;
}

// A 3-D chart turned as the rotation palette turns it in the chart window: the rotation begins
// at the chart's view (a chart file's own, else the default); each turn about x, then y, then z
// is one step of the window's rotation (the angles wrapped into 0..359, the matrix times the
// step's rotation); the rotation ends unless the picture is to show it rotating.
void Turn3d(ChartView& view, const RenderRequest& r) {
    int16_t angles[3];
    RotationAngles v;
    view.GetView3d(angles, v.matrix);
    v.x = angles[0], v.y = angles[1], v.z = angles[2];
    view.BeginRotation();
    for (int k = 0; k < 3 && r.turn; ++k) {
        if (r.turnBy[k] == 0) continue;
        const int16_t s = static_cast<int16_t>(r.turnBy[k]);
        StepRotation(v, k == 0 ? s : 0, k == 1 ? s : 0, k == 2 ? s : 0);
        const int16_t at[3] = {v.x, v.y, v.z};
        view.Rotate(at, v.matrix);
    }
    const int16_t at[3] = {v.x, v.y, v.z};
    if (!r.rotating) view.EndRotation(at, v.matrix);
}

// The host's template request (44) to the window: the mode (0 the styles, 1 the texts too) and
// the template's name. False after printing why when the template is not a readable chart file.
bool ApplyTemplateFile(ChartWindow& window, const RenderRequest& r, const std::string& command) {
    ChartSource source;
    if (!OpenChartSource(r.templateFile, 1, command, &source)) return false;
    const bool chartFile = source.fromFile();
    const std::string name = source.name;
    CloseChartSource(source);
    if (!chartFile) {
        std::fprintf(stderr, "chartengine %s: the template '%s' is not a chart file\n", command.c_str(),
                     r.templateFile.c_str());
        return false;
    }
    std::vector<char> request(2 + name.size() + 1, '\0');
    const int16_t mode = r.templateTexts ? 1 : 0;
    std::memcpy(request.data(), &mode, sizeof mode);
    std::memcpy(request.data() + 2, name.c_str(), name.size());
    toolkit::EventMessage message(kRequestTemplate, request.data(), static_cast<uint16_t>(request.size()));
    window.SendAppEvent(message);
    HostDrainEvents();
    return true;
}

}  // namespace

bool StartEngine(const std::string& command) {
    // The engine starts once a process; a later session only needs the manager's frame again.
    if (Engine().ready) {
        toolkit::ManagerStart();
        return true;
    }
    if (HostSessionStart()) return true;
    // Mostly a settings file that cannot be used: named with its cause.
    const std::string& refusal = hostsvc::IniRefusal();
    std::fprintf(stderr, "chartengine %s: the engine could not be started%s%s\n", command.c_str(),
                 refusal.empty() ? "" : ": the settings file ", refusal.c_str());
    return false;
}

std::string MessageWithText(int32_t id) {
    const std::string text = toolkit::ResStringText(id);
    return "message " + std::to_string(id) + (text.empty() ? "" : ": " + text);
}

bool ChartSourceOf(const RenderRequest& r, const std::string& command, std::string* name, render::ChartType* type,
                   bool* fromFile) {
    ChartSource source;
    if (!OpenChartSource(r.file, r.dataSet, command, &source)) return false;
    *name = source.name;
    *type = source.chartType;
    *fromFile = source.fromFile();
    // A data set stays loaded for the chart window, which takes it without a second load.
    if (!*fromFile) {
        ChartSourceKeepLoaded(name->c_str());
        return true;
    }
    CloseChartSource(source);
    return true;
}

bool TypeDrawable(render::ChartType type, bool fromFile, const RenderRequest& r, const std::string& command, bool quiet) {
    if ((r.turn || r.rotating) && !Is3d(type)) {
        if (!quiet)
            std::fprintf(stderr, "chartengine %s: --turn and --rotating need a 3-D chart (chart type 20 or 27), not a %s chart\n",
                         command.c_str(), render::ChartTypeName(type));
        return false;
    }
    if (scene::ChartClassOf(type)) return true;
    if (!quiet)
        std::fprintf(stderr,
                     "chartengine %s: %s is a %s chart (chart type %d), which cannot be drawn yet; "
                     "only the category charts, the scatterplots, the matrix, the histogram, the pie and the 3-D charts can\n",
                     command.c_str(), fromFile ? "the chart file" : ("data set " + std::to_string(r.dataSet)).c_str(),
                     render::ChartTypeName(type), render::ChartTypeToInt(type));
    return false;
}

bool CheckDrawnChart(ChartView* view, const std::string& source, const std::string& command) {
    scene::Chart* chart = view ? view->GetChart() : nullptr;
    render::ChartContextRec* c = chart ? chart->GetContext() : nullptr;
    if (!c) {
        std::fprintf(stderr, "chartengine %s: no chart could be made from '%s'\n", command.c_str(), hostsvc::TerminalName(source).c_str());
        return false;
    }
    const int32_t error = ChartFailure(chart);
    if (error != 0) {
        // A value no axis holds is named: the chart's message alone may blame another cause.
        const std::string value = ValueBeyondTheAxes(chart);
        std::fprintf(stderr, "chartengine %s: the chart could not be drawn: %s%schart error %d (%s)\n", command.c_str(),
                     value.c_str(), value.empty() ? "" : "; ", error,
                     MessageWithText(render::ChartErrorMessageId(error)).c_str());
        return false;
    }
    // A class that hands its notice to the window clears the header's copy.
    const int32_t notice = c->header->noticeCode != 0 ? c->header->noticeCode : chart->GetReportedNotice();
    if (notice != 0)
        std::fprintf(stderr, "chartengine %s: note: chart notice %d (%s)\n", command.c_str(), notice,
                     MessageWithText(render::ChartErrorMessageId(notice)).c_str());
    return true;
}

int RenderDataSet(const RenderRequest& r, const std::string& command) {
    return RenderDataSetTo(r, command, false) == RenderOutcome::Written ? 0 : 1;
}

RenderOutcome RenderDataSetTo(const RenderRequest& r, const std::string& command, bool quiet) {
    const bool saving = !r.saveTo.empty();
    if (!saving && PictureKindOf(r.output) == PictureKind::Unknown) {
        std::fprintf(stderr, "chartengine %s: '%s' is not a .png, .svg or .pdf file\n", command.c_str(),
                     hostsvc::TerminalName(r.output).c_str());
        return RenderOutcome::Failed;
    }
    HostDataSession session;
    std::string name;
    render::ChartType type = render::ChartType::Line;
    bool fromFile = false;
    if (!ChartSourceOf(r, command, &name, &type, &fromFile)) return RenderOutcome::Failed;
    if (!StartEngine(command)) return RenderOutcome::Failed;
    if (!TypeDrawable(type, fromFile, r, command, quiet)) return RenderOutcome::NotDrawable;
    PictureWindowRequest picture;
    picture.width = r.width;
    picture.height = r.height;
    picture.file = saving ? std::string() : r.output;
    SetNextPictureWindow(&picture);
    gfx::ClearErrors();  // a window that cannot draw reports its own first error
    // A data set opens untitled (its spooled file is the engine's); a chart file under its name.
    const toolkit::WindowId id = host::_BUILD_CHART_WINDOW(name.c_str(), fromFile ? name.c_str() : nullptr, 0, 0, 0, 0);
    SetNextPictureWindow(nullptr);
    HostDrainEvents();
    auto* window = dynamic_cast<ChartWindow*>(toolkit::WindowBase::FromXvtWindow(id));
    ChartView* view = window ? window->View() : nullptr;
    bool ok = view && (saving || HasPictureOutput(view->GetXvtWindow()));
    if (view && !ok)
        std::fprintf(stderr, "chartengine %s: cannot draw into '%s' (%s)\n", command.c_str(), hostsvc::TerminalName(r.output).c_str(),
                     PictureOutputError().c_str());
    if (view && ok) ok = CheckDrawnChart(view, r.file, command);
    if (!view) CheckDrawnChart(nullptr, r.file, command);
    if (ok && !r.templateFile.empty()) ok = ApplyTemplateFile(*window, r, command);
    if (ok && Is3d(type) && (r.turn || r.rotating)) Turn3d(*view, r);
    if (ok && saving) ok = SaveThroughWindow(*window, r.saveTo);
    if (ok && r.afterDraw) ok = r.afterDraw(*view);
    if (ok && !saving && r.writePicture && !WritePictureOutput(view->GetXvtWindow())) {
        // The graphics' error names the file and the system's reason.
        const std::string error = PictureOutputError();
        std::fprintf(stderr, "chartengine %s: %s\n", command.c_str(),
                     error.empty() ? ("'" + r.output + "' could not be written").c_str() : error.c_str());
        ok = false;
    }
    session.End();
    return ok ? RenderOutcome::Written : RenderOutcome::Failed;
}

bool DataSetDrawable(const RenderRequest& r, const std::string& command) {
    HostDataSession session;
    std::string name;
    render::ChartType type = render::ChartType::Line;
    bool fromFile = false;
    return ChartSourceOf(r, command, &name, &type, &fromFile);
}

}  // namespace host
