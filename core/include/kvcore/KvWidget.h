#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvContextMenuPolicy.h"
#include "kvcore/KvFocusPolicy.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWindowFlag.h"
#include "kvcore/KvWindowType.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

class KvEvent;
class KvEventManager;
class KvPainter;

// Base of every visible element. Apart from dialogs, widgets are windowless:
// a widget lives in its parent's sub-widget list, its frame is in the
// parent's coordinates, its parent paints it through a translated painter,
// and it takes input after a hit test. The one static top widget of the
// process (an open menu or combo-box list) is painted last and asked first.
//
// Sub-widgets are not owned: only DeleteSubWidget and DeleteAllSubWidgets
// delete them. A widget being destroyed leaves its parent's list, the top
// widget, every event manager's focus and registrations, and the parent and
// caches of what lies below it.
class KVCORE_EXPORT KvWidget : public KvObject {
public:
    explicit KvWidget(KvObject* ptrParent = nullptr);
    KvWidget(const KvWidget& objSrc);
    KvWidget& operator=(const KvWidget& objSrc);
    virtual ~KvWidget();

    virtual int HandleEvent(KvEvent* ptrEvent) override;
    // Neither of these sets the modified flag or repaints.
    virtual void Set_strText(const std::string& strText);
    virtual void Set_objFrame(const KvRectI& objFrame);
    virtual KvWidget* GetRootWidget();
    virtual KvEventManager* GetEventManager();
    // Where the origin of this widget's frame coordinates lies in the
    // window's client area.
    virtual KvPoint3DI RequestOffset();
    virtual void PostPaint();
    // Reaches the queue of the window's event manager.
    virtual void PostEvent(KvEvent objEvent);
    // 1 painted, 0 invisible or no painter.
    virtual int OnPaint(KvPainter* ptrPainter);
    virtual void ClearFocus(KvWidget* ptrNewFocus);
    virtual void Hide();
    virtual void Show();
    virtual void Close();
    virtual void ShowFullScreen();
    virtual void ShowMaximized();
    virtual void ShowMinimized();
    virtual void Update();
    // The hit test, p in window client coordinates: the widget hit, or null.
    virtual KvWidget* SetFocusWidget(const KvPoint3DI& objPoint);

    // 1 added; 0 for null, this widget itself, or a widget already in this
    // list or in its parent's list (it would be painted and deleted twice).
    int AddSubWidget(KvWidget* ptrWidget);
    KvWidget* AtSubWidget(unsigned int uintIndex);
    KvWidget* AtSubWidget(const std::string& strName);
    unsigned int CountSubWidgets();
    int RemoveSubWidget(unsigned int uintIndex);
    int RemoveSubWidget(KvWidget* ptrWidget);
    int DeleteSubWidget(unsigned int uintIndex);
    int DeleteSubWidget(KvWidget* ptrWidget);
    // Always 0.
    int DeleteAllSubWidgets();

    // p in the parent's coordinates.
    bool Contains(const KvPoint3DI& objPoint) const;
    // p in this widget's child coordinates.
    KvWidget* SubWidgetAtPos(const KvPoint3DI& objPoint);
    KvWidget* SubWidgetAtPos(int intX, int intY);
    KvRectI SubWidgetsRect();
    int GetWidth() const;
    int GetHeight() const;
    KvPoint3DI GetPosition() const;
    KvWidget* GetParentWidget() const;
    // True when this widget is ptrAncestor or lies below it.
    bool IsInSubtreeOf(const KvWidget* ptrAncestor) const;

    static KvWidget* GetTopWidget() { return m_ptrTopWidget.load(); }
    static void SetTopWidget(KvWidget* ptrWidget) { m_ptrTopWidget.store(ptrWidget); }

    void SetVisible(bool blnVisible);
    bool GetVisible() const { return m_blnVisible; }
    void SetEnabled(bool blnEnabled);
    bool GetEnabled() const { return m_blnEnabled; }
    bool HasFocus() const { return m_blnFocus; }
    bool IsUnderMouse() const;
    void ActivateWindow();
    // Ascending paint order, not stable; 1, or -1 when something threw.
    int SortByOrder();

    KvPoint3DI mapToGlobal(const KvPoint3DI& objPoint) const;
    KvPoint3DI mapFromGlobal(const KvPoint3DI& objPoint) const;
    KvPoint3DI mapToParent(const KvPoint3DI& objPoint) const;
    KvPoint3DI mapFromParent(const KvPoint3DI& objPoint) const;

    // The widget's own name; hides the object name.
    std::string Get_strName() const { return m_strWidgetName; }
    void Set_strName(const std::string& strName);
    bool Get_blnFocus() const { return m_blnFocus; }
    void Set_blnFocus(bool blnFocus);
    bool Get_blnModal() const { return m_blnModal; }
    void Set_blnModal(bool blnModal);
    bool Get_blnFullScreen() const { return m_blnFullScreen; }
    void Set_blnFullScreen(bool blnFullScreen);
    bool Get_blnIsActiveWin() const { return m_blnIsActiveWin; }
    void Set_blnIsActiveWin(bool blnIsActiveWin);
    bool Get_blnMinimized() const { return m_blnMinimized; }
    void Set_blnMinimized(bool blnMinimized);
    bool Get_blnMaximized() const { return m_blnMaximized; }
    void Set_blnMaximized(bool blnMaximized);
    bool Get_blnAcceptsDrops() const { return m_blnAcceptsDrops; }
    void Set_blnAcceptsDrops(bool blnAcceptsDrops);
    bool Get_blnAutoFillBackground() const { return m_blnAutoFillBackground; }
    void Set_blnAutoFillBackground(bool blnAutoFillBackground);
    HWND Get_winID() const { return m_winID; }
    void Set_winID(HWND winID);
    int Get_intWinFlags() const { return m_intWinFlags; }
    void Set_intWinFlags(int intWinFlags);
    KvContextMenuPolicy Get_objContextPolicy() const { return m_objContextPolicy; }
    void Set_objContextPolicy(KvContextMenuPolicy objPolicy);
    KvFocusPolicy Get_objFocusPolicy() const { return m_objFocusPolicy; }
    void Set_objFocusPolicy(KvFocusPolicy objPolicy);
    KvFont Get_objFont() const { return m_objFont; }
    void Set_objFont(const KvFont& objFont);
    KvBrush Get_objBackBrush() const { return m_objBackBrush; }
    void Set_objBackBrush(const KvBrush& objBrush);
    KvBrush Get_objForeBrush() const { return m_objForeBrush; }
    void Set_objForeBrush(const KvBrush& objBrush);
    KvPen Get_objPen() const { return m_objPen; }
    void Set_objPen(const KvPen& objPen);
    int Get_intPaintOrder() const { return m_intPaintOrder; }
    void Set_intPaintOrder(int intPaintOrder);
    int Get_intTabOrder() const { return m_intTabOrder; }
    void Set_intTabOrder(int intTabOrder);
    KvPoint3DI Get_objPos() const { return m_objPos; }
    void Set_objPos(const KvPoint3DI& objPos);
    KvPoint3DI Get_objOffset() const { return m_objOffset; }
    void Set_objOffset(const KvPoint3DI& objOffset);
    int Get_intMinHeight() const { return m_intMinHeight; }
    void Set_intMinHeight(int intValue);
    int Get_intMaxHeight() const { return m_intMaxHeight; }
    void Set_intMaxHeight(int intValue);
    int Get_intMinWidth() const { return m_intMinWidth; }
    void Set_intMinWidth(int intValue);
    int Get_intMaxWidth() const { return m_intMaxWidth; }
    void Set_intMaxWidth(int intValue);
    std::string Get_strText() const { return m_strText; }
    KvRectI Get_objFrame() const { return m_objFrame; }

protected:
    // The sub-widgets as they are now, taken under the list's lock: walks
    // survive changes of the list made meanwhile (by a handler, or by a
    // constructor on another thread).
    std::vector<KvWidget*> SnapshotSubWidgets();

    std::string m_strWidgetName;
    bool m_blnFocus;
    bool m_blnModal;
    bool m_blnFullScreen;
    bool m_blnIsActiveWin;
    bool m_blnMinimized;
    bool m_blnMaximized;
    bool m_blnAcceptsDrops;
    bool m_blnAutoFillBackground;
    HWND m_winID;
    int m_intWinFlags;
    KvContextMenuPolicy m_objContextPolicy;
    KvFocusPolicy m_objFocusPolicy;
    KvFont m_objFont;
    KvBrush m_objBackBrush;
    KvBrush m_objForeBrush;
    KvPen m_objPen;
    int m_intPaintOrder;
    int m_intTabOrder;
    KvPoint3DI m_objPos;
    KvPoint3DI m_objOffset;
    int m_intMinHeight;
    int m_intMaxHeight;
    int m_intMinWidth;
    int m_intMaxWidth;

public:
    KEL::KelSignal00 m_sigClosed;

protected:
    bool m_blnVisible;
    bool m_blnEnabled;
    std::string m_strText;
    KvRectI m_objFrame;
    KEL::Kel1DList<KvWidget*, KEL::KEL_BASE_PTR> m_arrSubWidgets;
    KvWidget* m_ptrRootWidget;
    KvEventManager* m_ptrEventManager;

    // Shared by every window and thread of the process.
    static std::atomic<KvWidget*> m_ptrTopWidget;

private:
    int FindSubWidget(KvWidget* ptrWidget);
    void ForgetCachesBelow();
    int QuickSort(std::vector<KvWidget*>& arrItems, int intLo, int intHi);
};

} // namespace KvCore
} // namespace KV
