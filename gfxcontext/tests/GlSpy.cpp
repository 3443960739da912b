/*
 * Stands between the code under test and OpenGL: the gl functions at the end carry OpenGL's own
 * names, so calls bound to them land here, and each finds the next definition with dlsym and
 * passes the call on. While gRecording is set, glBegin opens an entry in gPrimitives and
 * glVertex3f fills the last one. Record ties this together: it makes a context current on an 8 by
 * 8 bitmap, runs the drawing and hands over the list.
 */
#include "GlSpy.h"
#include "gfxcontext/WGL.h"
#include "gfx/CBitmap.h"
#include "gfx/CDC.h"
#include "ui/CClientDC.h"

#include <GL/gl.h>
#include <dlfcn.h>

namespace
{
bool gRecording = false;
std::vector<GlSpy::SPrimitive> gPrimitives;
std::array<float, 3> gNormal{0, 0, 1};

template <class F> F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace

void GlSpy::Start()
{
    gPrimitives.clear();
    gRecording = true;
}

std::vector<GlSpy::SPrimitive> GlSpy::Stop()
{
    gRecording = false;
    return std::move(gPrimitives);
}

std::vector<GlSpy::SPrimitive> GlSpy::Record(std::function<void()> const& draw)
{
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateBitmap(8, 8, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    CWGL wgl;
    if (wgl.Begin(&dc))
    {
        Start();
        draw();
        wgl.End(true);
    }
    dc.SelectObject(old);
    return Stop();
}

extern "C"
{
    void glBegin(GLenum mode)
    {
        if (gRecording)
        {
            gPrimitives.push_back(GlSpy::SPrimitive{mode, {}, {}, {}});
            // Asked before the call goes on, because OpenGL refuses glGetDoublev between glBegin
            // and glEnd.
            glGetDoublev(GL_MODELVIEW_MATRIX, gPrimitives.back().modelview.data());
        }
        static auto next = Next<void (*)(GLenum)>("glBegin");
        next(mode);
    }

    void glEnd()
    {
        static auto next = Next<void (*)()>("glEnd");
        next();
    }

    void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
    {
        if (gRecording) gNormal = {x, y, z};
        static auto next = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glNormal3f");
        next(x, y, z);
    }

    void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
    {
        if (gRecording && !gPrimitives.empty())
        {
            gPrimitives.back().vertices.push_back({x, y, z});
            // OpenGL keeps a normal until the next one, so a vertex stores the last one set, and
            // normals stays as long as vertices.
            gPrimitives.back().normals.push_back(gNormal);
        }
        static auto next = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glVertex3f");
        next(x, y, z);
    }
}
