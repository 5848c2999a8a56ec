#pragma once

#include "kvcore/KvPainter.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// One seven-segment character: '0' to '9' light their bevelled segments in
// the fore brush on the frame filled with the back brush, '-' lights the
// middle one, anything else (0 for blank) none. Segments: 0 top, 1 upper
// left, 2 middle, 3 lower left, 4 bottom, 5 upper right, 6 lower right.
class KVGUI_EXPORT KvDigit : public KvFrame {
public:
    // Blank, sized for a 25 x 45 frame until it gets one.
    explicit KvDigit(KvCore::KvObject* ptrParent = nullptr);
    KvDigit(const KvDigit& objSrc) = default;
    // Takes the character and the frame (rebuilding the segments); the
    // frame widget's own members stay this digit's.
    KvDigit& operator=(const KvDigit& objSrc);
    ~KvDigit() override;

    // Stores the frame and rebuilds the segments in its left-top part; no
    // repaint.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

protected:
    // The meter writes its characters into its digits.
    friend class KvDigitalMeter;

    char m_chrDigit;
    int m_intHeight;
    int m_intWidth;
    int m_intGap;
    int m_intThickness;
    float m_sngBevelRatio;
    int m_intBevel;
    KvCore::KvPolylineI m_arrSegments[7];

private:
    // 1 drawn; 0 for a null painter or a segment outside 0 to 6.
    int DrawSegment(KvCore::KvPainter* ptrPainter, int intSegment);
};

} // namespace KvGui
} // namespace KV
