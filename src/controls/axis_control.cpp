// The axis control window class.
#include "controls/axis_control.h"

#include "controls/window_painter.h"
#include "platform/toolkit/window_class.h"

namespace controls {

namespace {

// Keeps a cube's eight projected corners in each window's extra bytes and draws the wire cube from
// them. Setting the matrix stores it in the one function-local static returned here, then sends
// the recompute message, whose handler turns matrix, half edge and centre into corner slots and
// paints. A plain paint reads the slots alone and never looks at the matrix. The resize handler
// supplies the half edge and centre, so it has to run before a recompute can give a useful cube.
gfx::Matrix4& Shared() {
    static gfx::Matrix4 matrix{};
    return matrix;
}

// Each corner takes one 32-bit slot after the 12 bytes of words: kXEnd is at 12 and kOrigin,
// number 7, at 40. That last slot ends at byte 44, which is all of kAxisExtraBytes, so another
// corner needs more extra bytes.
int32_t Slot(AxisCorner corner) { return kAxisCorners + 4 * static_cast<int32_t>(corner); }

std::pair<int32_t, int32_t> CornerOf(toolkit::WindowId window, AxisCorner corner) {
    const int32_t v = toolkit::GetWindowLong(window, Slot(corner));
    return {toolkit::HighWord(v), toolkit::LowWord(v)};
}

void Recompute(toolkit::WindowId window) {
    const float s = toolkit::GetWindowWord(window, kAxisWordEdge);
    const double cx = toolkit::GetWindowWord(window, kAxisWordCentreX);
    const double cy = toolkit::GetWindowWord(window, kAxisWordCentreY);
    // The rows follow the order of AxisCorner, because the loop index is cast straight to a
    // corner. The cube is centred on zero, so the matrix turns it about its middle and not about
    // the origin corner.
    const float model[8][3] = {{s, -s, -s}, {-s, s, -s}, {-s, -s, s}, {s, s, -s},
                               {s, -s, s},  {-s, s, s},  {s, s, s},   {-s, -s, -s}};
    for (int i = 0; i < 8; ++i) {
        float p[3];
        gfx::ComputeTransformedPoints(1, model[i], Shared(), p);
        const auto x = static_cast<int32_t>(p[0] + cx);
        // Window y grows downwards, so the model's y is subtracted: with centre 50, a transformed
        // y of -17 lands on 67. The transformed z in p[2] is not used.
        const auto y = static_cast<int32_t>(cy - p[1]);
        toolkit::SetWindowLong(window, Slot(static_cast<AxisCorner>(i)), toolkit::MakeLParam(y, x));
    }
}

void Draw(toolkit::WindowId window) {
    // The first rectangle covers the whole control: every drawing starts afresh.
    PaintContext dc(window, true);
    dc.Rectangle(toolkit::GetClientRect(window), Pen{}, Brush{});
    const auto label = [&](AxisCorner c, char text) {
        const auto [x, y] = CornerOf(window, c);
        dc.Text(x, y - 2, text, kBlack);
    };
    label(kXEnd, 'x');
    label(kYEnd, 'y');
    label(kZEnd, 'z');
    const Pen thick{Pen::Style::Solid, 2, kBlack}, thin{};
    const auto origin = CornerOf(window, kOrigin);
    // Each axis edge thick, then on thin round its face of the cube.
    const AxisCorner faces[3][3] = {{kXEnd, kCornerXY, kYEnd}, {kYEnd, kCornerYZ, kZEnd}, {kZEnd, kCornerXZ, kXEnd}};
    // Each row contributes one thick edge from the origin and two thin ones round a face. That
    // makes nine edges, and the three drawn from the far corner below complete the cube's twelve.
    for (const auto& f : faces) {
        dc.Polyline({origin, CornerOf(window, f[0])}, thick);
        dc.Polyline({CornerOf(window, f[0]), CornerOf(window, f[1]), CornerOf(window, f[2])}, thin);
    }
    const auto far = CornerOf(window, kCornerXYZ);
    for (AxisCorner c : {kCornerXY, kCornerXZ, kCornerYZ}) dc.Polyline({far, CornerOf(window, c)}, thin);
}

}  // namespace

int32_t AXISCONTROLWNDPROC(toolkit::WindowId window, uint16_t message, int32_t wParam, int32_t lParam) {
    switch (message) {
        case toolkit::WM_CREATE:
            for (int32_t w : {kAxisWordA, kAxisWordB, kAxisWordC}) toolkit::SetWindowWord(window, w, 0);
            return 1;
        case toolkit::WM_SIZE: {
            // The cast to unsigned comes before the division, so a size above 32767 is halved as a
            // positive number.
            const auto halfWidth = static_cast<uint16_t>(static_cast<uint16_t>(toolkit::LowWord(lParam)) / 2);
            const auto halfHeight = static_cast<uint16_t>(static_cast<uint16_t>(toolkit::HighWord(lParam)) / 2);
            toolkit::SetWindowWord(window, kAxisWordCentreX, static_cast<int16_t>(halfWidth));
            toolkit::SetWindowWord(window, kAxisWordCentreY, static_cast<int16_t>(halfHeight));
            // A 100 by 80 window has halves 50 and 40, giving a half edge of 40 * 7 / 16 = 17. A
            // corner lies about 1.73 half edges from the centre, here about 29 pixels, so a pure
            // rotation cannot push the cube past the border.
            toolkit::SetWindowWord(window, kAxisWordEdge, static_cast<int16_t>(std::min(halfWidth, halfHeight) * 7 / 16));
            return 1;
        }
        case toolkit::WM_PAINT: Draw(window); return 1;
        case toolkit::WM_DESTROY: ForgetWindowPicture(window); return 0;
        case kAxisSetA: toolkit::SetWindowWord(window, kAxisWordA, static_cast<int16_t>(wParam)); return 1;
        case kAxisSetB: toolkit::SetWindowWord(window, kAxisWordB, static_cast<int16_t>(wParam)); return 1;
        case kAxisSetC: toolkit::SetWindowWord(window, kAxisWordC, static_cast<int16_t>(wParam)); return 1;
        // The cast drops the sign: a stored -1 is answered as 65535, so an owner who keeps
        // negative values must cast the answer back to int16_t.
        case kAxisGetA: return static_cast<uint16_t>(toolkit::GetWindowWord(window, kAxisWordA));
        case kAxisGetB: return static_cast<uint16_t>(toolkit::GetWindowWord(window, kAxisWordB));
        case kAxisGetC: return static_cast<uint16_t>(toolkit::GetWindowWord(window, kAxisWordC));
        case kAxisRecompute:
            Recompute(window);
            Draw(window);
            return 1;
        default: return 0;
    }
}

bool AxisControlRegister() {
    if (toolkit::FindWindowClass(kAxisControlClass)) return true;
    toolkit::WindowClass c;
    c.name = kAxisControlClass;
    c.style = toolkit::CS_HREDRAW | toolkit::CS_VREDRAW;
    c.extraBytes = kAxisExtraBytes;
    c.procedure = &AXISCONTROLWNDPROC;
    c.background = COLOR_WINDOW + 1;
    return toolkit::RegisterWindowClass(c);
}

void AxisControlCleanup() {}

toolkit::WindowId AxisControlFind(toolkit::WindowId dialog, int16_t id) { return toolkit::GetDlgItem(dialog, id); }

toolkit::WindowId AxisControlCreate(const util::Rect& rect, toolkit::WindowId parent, int16_t id) {
    const toolkit::WinRect r{rect.first.x, rect.first.y, rect.second.x, rect.second.y};
    return toolkit::CreateClassWindow(kAxisControlClass, toolkit::WS_CHILD, r, parent, id);
}

void AxisControlSetMatrix(toolkit::WindowId window, const gfx::Matrix4& matrix) {
    // The copy must come before the message, since the handler reads the shared matrix. Only this
    // window recomputes; others of the class keep their stored corners until they get their own
    // message. Passing AxisControlSharedMatrix() back refreshes a window with the current
    // rotation, for example after a resize.
    Shared() = matrix;
    toolkit::SendMessage(window, kAxisRecompute, 0, 0);
}

const gfx::Matrix4& AxisControlSharedMatrix() { return Shared(); }

void AxisControlSetA(toolkit::WindowId window, int16_t value) { toolkit::SendMessage(window, kAxisSetA, value, 0); }
void AxisControlSetB(toolkit::WindowId window, int16_t value) { toolkit::SendMessage(window, kAxisSetB, value, 0); }
void AxisControlSetC(toolkit::WindowId window, int16_t value) { toolkit::SendMessage(window, kAxisSetC, value, 0); }
int32_t AxisControlGetA(toolkit::WindowId window) { return toolkit::SendMessage(window, kAxisGetA, 0, 0); }
int32_t AxisControlGetB(toolkit::WindowId window) { return toolkit::SendMessage(window, kAxisGetB, 0, 0); }
int32_t AxisControlGetC(toolkit::WindowId window) { return toolkit::SendMessage(window, kAxisGetC, 0, 0); }

void AxisControlDestroy(toolkit::WindowId window) { toolkit::DestroyWindow(window); }

void AxisControlShow(toolkit::WindowId window, int16_t flag) { toolkit::ShowWindow(window, flag != 0); }

void AxisControlMove(toolkit::WindowId window, const util::Rect& rect) {
    toolkit::MoveWindow(window, {rect.first.x, rect.first.y, rect.second.x, rect.second.y});
}

void AxisControlCorner(toolkit::WindowId window, AxisCorner corner, int16_t* x, int16_t* y) {
    const auto [cx, cy] = CornerOf(window, corner);
    // Either pointer may be null when the caller wants only one coordinate.
    if (x) *x = static_cast<int16_t>(cx);
    if (y) *y = static_cast<int16_t>(cy);
}

}  // namespace controls
