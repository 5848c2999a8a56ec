#pragma once
// GDI32: device contexts, pens, brushes, fonts, bitmaps, drawing and text.
//
// Drawing is pixel-exact and never antialiased. Where this layer differs from
// Windows it says so at the declaration. Common differences:
// - only the MM_TEXT mapping mode exists; the viewport origin is the only
//   transform;
// - pens are solid whatever their style (PS_NULL draws nothing); a pen wider
//   than one pixel is geometric with round caps and joins;
// - a screen DC has no pixels of its own: drawing into it does nothing and
//   GetPixel on it returns CLR_INVALID;
// - fonts come from fontconfig; "Arial" is served by Liberation Sans, which
//   has Arial's metrics. Narrow text is Windows-1252;
// - a shape with a device coordinate beyond +-2^24 draws nothing.

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

// ---- colours ----

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)((rgb) & 0xff))
#define GetGValue(rgb) ((BYTE)(((rgb) >> 8) & 0xff))
#define GetBValue(rgb) ((BYTE)(((rgb) >> 16) & 0xff))
#define CLR_INVALID 0xFFFFFFFF
#define GDI_ERROR 0xFFFFFFFFL
#define HGDI_ERROR ((HANDLE)(LONG_PTR)-1)

// ---- object types and stock objects ----

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_MEMDC 10

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// ---- pens and brushes ----

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// ---- DC modes ----

#define TRANSPARENT 1
#define OPAQUE 2
#define ALTERNATE 1
#define WINDING 2
#define MM_TEXT 1

// ---- fonts ----

#define LF_FACESIZE 32

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define NONANTIALIASED_QUALITY 3
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// tmPitchAndFamily bits (TMPF_FIXED_PITCH set means a *variable* pitch font, as on Windows).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04

typedef struct KVPLATFORM_EXPORT tagTEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;
typedef TEXTMETRICA TEXTMETRIC;
typedef LPTEXTMETRICA LPTEXTMETRIC;

// ---- text output ----

#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

// ---- bitmaps and DIBs ----

#define SRCCOPY 0x00CC0020
#define DIB_RGB_COLORS 0
#define BI_RGB 0L
#define BI_BITFIELDS 3L

#define IMAGE_BITMAP 0
#define LR_DEFAULTCOLOR 0x00000000
#define LR_LOADFROMFILE 0x00000010
#define LR_CREATEDIBSECTION 0x00002000

typedef struct KVPLATFORM_EXPORT tagBITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

typedef struct KVPLATFORM_EXPORT tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct KVPLATFORM_EXPORT tagBITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct KVPLATFORM_EXPORT tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;

// The file header of a .bmp file: 14 bytes, no padding, as written to disk.
#pragma pack(push, 2)
typedef struct KVPLATFORM_EXPORT tagBITMAPFILEHEADER {
  WORD bfType;
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
} BITMAPFILEHEADER, *PBITMAPFILEHEADER, *LPBITMAPFILEHEADER;
#pragma pack(pop)

static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER layout");
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER layout");
static_assert(sizeof(BITMAPINFO) == 44, "BITMAPINFO layout");
static_assert(sizeof(RGBQUAD) == 4, "RGBQUAD layout");

// ---- pixel formats ----

#define PFD_DOUBLEBUFFER 0x00000001
#define PFD_STEREO 0x00000002
#define PFD_DRAW_TO_WINDOW 0x00000004
#define PFD_DRAW_TO_BITMAP 0x00000008
#define PFD_SUPPORT_GDI 0x00000010
#define PFD_SUPPORT_OPENGL 0x00000020
#define PFD_TYPE_RGBA 0
#define PFD_TYPE_COLORINDEX 1
#define PFD_MAIN_PLANE 0

typedef struct KVPLATFORM_EXPORT tagPIXELFORMATDESCRIPTOR {
  WORD nSize;
  WORD nVersion;
  DWORD dwFlags;
  BYTE iPixelType;
  BYTE cColorBits;
  BYTE cRedBits;
  BYTE cRedShift;
  BYTE cGreenBits;
  BYTE cGreenShift;
  BYTE cBlueBits;
  BYTE cBlueShift;
  BYTE cAlphaBits;
  BYTE cAlphaShift;
  BYTE cAccumBits;
  BYTE cAccumRedBits;
  BYTE cAccumGreenBits;
  BYTE cAccumBlueBits;
  BYTE cAccumAlphaBits;
  BYTE cDepthBits;
  BYTE cStencilBits;
  BYTE cAuxBuffers;
  BYTE iLayerType;
  BYTE bReserved;
  DWORD dwLayerMask;
  DWORD dwVisibleMask;
  DWORD dwDamageMask;
} PIXELFORMATDESCRIPTOR, *PPIXELFORMATDESCRIPTOR, *LPPIXELFORMATDESCRIPTOR;
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "PIXELFORMATDESCRIPTOR layout");

// ---- device contexts ----

// A memory DC compatible with hdc (null: the screen). It starts with Win32's
// defaults: the shared 1 x 1 monochrome stock bitmap, BLACK_PEN, WHITE_BRUSH,
// SYSTEM_FONT, black text on a white OPAQUE background, ALTERNATE fill,
// MM_TEXT, viewport origin (0, 0).
KVPLATFORM_EXPORT HDC CreateCompatibleDC(HDC hdc);
// Only the "DISPLAY" driver exists: a screen DC, 32 bits per pixel, for
// metrics and compatible bitmaps. Delete it with DeleteDC.
KVPLATFORM_EXPORT HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devmode);
// Deletes a memory or screen DC; the objects selected into it are freed from
// it, not deleted. A window's own DC cannot be deleted (FALSE).
KVPLATFORM_EXPORT BOOL DeleteDC(HDC hdc);

// Returns the previously selected object of the same type; null on failure
// (null or stale object, a bitmap selected into another DC, a bitmap into a
// window or screen DC).
KVPLATFORM_EXPORT HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// FALSE, deleting nothing, for a stale handle or an object still selected
// into a DC. Stock objects are never deleted (TRUE).
KVPLATFORM_EXPORT BOOL DeleteObject(HGDIOBJ object);
KVPLATFORM_EXPORT HGDIOBJ GetStockObject(int which);
KVPLATFORM_EXPORT HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
KVPLATFORM_EXPORT DWORD GetObjectType(HGDIOBJ object);
// Bitmaps only: fills a BITMAP (bmBits set for DIB sections); returns the
// bytes written, sizeof(BITMAP) for a null buffer, 0 on failure.
KVPLATFORM_EXPORT int GetObjectA(HANDLE object, int size, LPVOID buffer);

KVPLATFORM_EXPORT HPEN CreatePen(int style, int width, COLORREF color);
KVPLATFORM_EXPORT HBRUSH CreateSolidBrush(COLORREF color);
// The 8 x 8 hatch is aligned to device (0, 0); its gaps take the DC's
// background colour in OPAQUE mode and are left alone in TRANSPARENT mode.
KVPLATFORM_EXPORT HBRUSH CreateHatchBrush(int hatch, COLORREF color);

KVPLATFORM_EXPORT COLORREF SetTextColor(HDC hdc, COLORREF color);
KVPLATFORM_EXPORT COLORREF GetTextColor(HDC hdc);
KVPLATFORM_EXPORT COLORREF SetBkColor(HDC hdc, COLORREF color);
KVPLATFORM_EXPORT COLORREF GetBkColor(HDC hdc);
KVPLATFORM_EXPORT int SetBkMode(HDC hdc, int mode);
KVPLATFORM_EXPORT int GetBkMode(HDC hdc);
// ALTERNATE or WINDING.
KVPLATFORM_EXPORT int SetPolyFillMode(HDC hdc, int mode);
KVPLATFORM_EXPORT int GetPolyFillMode(HDC hdc);
KVPLATFORM_EXPORT int GetMapMode(HDC hdc);
KVPLATFORM_EXPORT BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
KVPLATFORM_EXPORT BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin);

// ---- drawing (logical coordinates; right and bottom edges exclusive) ----

KVPLATFORM_EXPORT BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
KVPLATFORM_EXPORT BOOL GetCurrentPositionEx(HDC hdc, LPPOINT position);
// Draws up to but not including (x, y) and makes it the current position.
KVPLATFORM_EXPORT BOOL LineTo(HDC hdc, int x, int y);
KVPLATFORM_EXPORT BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
KVPLATFORM_EXPORT BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
KVPLATFORM_EXPORT BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
// Counter-clockwise (on screen) from the radial through (x1, y1) to the one through (x2, y2).
KVPLATFORM_EXPORT BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
KVPLATFORM_EXPORT BOOL Polygon(HDC hdc, const POINT* points, int count);
// Fills [left, right) x [top, bottom) with the brush; 0 for a null brush.
KVPLATFORM_EXPORT int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
KVPLATFORM_EXPORT COLORREF GetPixel(HDC hdc, int x, int y);
KVPLATFORM_EXPORT COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);

// Only SRCCOPY. Monochrome sources become the destination's text colour (0
// bits) and background colour (1 bits); a colour source copied into a
// monochrome bitmap gives 1 where it equals the source DC's background colour.
// The alpha byte of a source pixel is never copied.
KVPLATFORM_EXPORT BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);

// ---- fonts and text ----

// A positive height is the cell height (ascent + descent), a negative one the
// character height; 0 picks 16 pixels. Width, escapement, orientation,
// underline, strike-out, character set, precisions and quality are ignored.
KVPLATFORM_EXPORT HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face);
KVPLATFORM_EXPORT HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR face);
KVPLATFORM_EXPORT BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics);
// cx = the sum of the characters' advances, cy = the font's cell height.
KVPLATFORM_EXPORT BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size);
KVPLATFORM_EXPORT BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, LPSIZE size);
#define GetTextExtentPoint32 GetTextExtentPoint32A
// The reference point is the top-left of the text cell (TA_TOP | TA_LEFT);
// control characters are drawn as glyphs; the current position is unchanged.
KVPLATFORM_EXPORT BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length);
// ETO_CLIPPED clips to rect, ETO_OPAQUE fills rect with the background
// colour; dx, when given, holds each character's advance.
KVPLATFORM_EXPORT BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx);
// Lines break at "\n", "\r" and "\r\n". Supported flags: DT_CALCRECT,
// DT_NOPREFIX, DT_SINGLELINE, DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM,
// DT_NOCLIP (no word breaking, no tab expansion). Returns the text height.
KVPLATFORM_EXPORT int DrawTextA(HDC hdc, LPCSTR text, int length, LPRECT rect, UINT format);

// ---- bitmaps and DIBs ----

// A 32-bit colour bitmap, zero-filled (black). Unlike Windows, a memory DC
// holding its monochrome stock bitmap still gives colour: the screen DC is
// such a memory DC here. A width or height of 0 gives a 1 x 1 monochrome
// bitmap, as on Windows.
KVPLATFORM_EXPORT HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// bitsPerPixel 1, 24 or 32; bits (may be null) are top-down rows aligned to 2 bytes.
KVPLATFORM_EXPORT HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// 24 or 32 bits per pixel, BI_RGB. *bits receives the pixels in the DIB's
// own row order (bottom-up for a positive height), which stay in sync with
// drawing done through a DC.
KVPLATFORM_EXPORT HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
// Top-down rows with stride bmWidthBytes; returns the bytes copied.
KVPLATFORM_EXPORT LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
// 24- or 32-bit BI_RGB DIB rows, bottom-up for a positive height. With null
// bits and biBitCount 0, fills the header instead. Returns the lines copied.
KVPLATFORM_EXPORT int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage);
KVPLATFORM_EXPORT int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage);
// IMAGE_BITMAP only. With LR_LOADFROMFILE, name is a .bmp path (backslashes
// are accepted); otherwise a resource of module (null: the program), by
// integer id (MAKEINTRESOURCEA) or by name ("#123" is the id 123; a "#"
// number beyond 16 bits names nothing: ERROR_RESOURCE_NAME_NOT_FOUND). Width
// and height must be 0 (the image's own size). The result is a 32-bit
// device-dependent bitmap.
KVPLATFORM_EXPORT HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int width, int height, UINT flags);

// ---- pixel formats (the OpenGL context itself is made by wgl*) ----

// One format exists (index 1): RGBA 32 bits, depth 24, stencil 8, double
// buffered, for windows and bitmaps, OpenGL and GDI. 0 for a descriptor
// that is not version 1 RGBA.
KVPLATFORM_EXPORT int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* descriptor);
// Once per DC, as on Windows; setting the same format again succeeds.
KVPLATFORM_EXPORT BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR* descriptor);
KVPLATFORM_EXPORT int GetPixelFormat(HDC hdc);
// Copies the frame of the calling thread's current GL context (made current
// with this window DC) into the window; FALSE when there is nothing to copy.
KVPLATFORM_EXPORT BOOL SwapBuffers(HDC hdc);
