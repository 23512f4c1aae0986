#include "framework/geometry/vertex_capture.h"

#include "framework/render/gl.h"

namespace orvex {

namespace {

void EDITVERTEX3F(float X, float Y, float Z) {
  TGLVERTEX3F& record = GLBASEVERTEX3F;
  if (record.GLVERT3FCOUNT < record.GLVERT3FMAX) ++record.GLVERT3FCOUNT;
  const int c = record.GLVERT3FCOUNT;

  // A slot number outside the arrays records nothing; the vertex goes out as passed.
  if (!TGLVERT3FSLOTS::contains(c)) {
    if (!GLVERT3FREMOVE) glVertex3f(X, Y, Z);
    return;
  }

  record.GLVERT3FOFFSET[c] = TGLVECTOR{X, Y, Z};

  TGLVECTOR& scale = record.GLVERT3FTMPSCALE[c];
  if (scale.X == 0.0f && scale.Y == 0.0f && scale.Z == 0.0f) scale = TGLVECTOR{1.0f, 1.0f, 1.0f};

  const TGLVECTOR& move = record.GLVERT3FTMP[c];
  TGLVECTOR& sent = record.GLVERT3F[c];
  sent = TGLVECTOR{scale.X * X + move.X, scale.Y * Y + move.Y, scale.Z * Z + move.Z};

  const TGLVECTOR& pivot = record.GLVERT3FTMPPOSROT[c];
  const TGLVECTOR moved{pivot.X + sent.X, pivot.Y + sent.Y, pivot.Z + sent.Z};
  sent = MATRIXVECROT(moved, MATRIXEULERRAD(record.GLVERT3FTMPROTATE[c]));

  if (!GLVERT3FREMOVE) glVertex3f(sent.X, sent.Y, sent.Z);
}

} // namespace

void GLBEGIN(std::uint32_t MODE) {
  if (!GLVERT3FREMOVE) glBegin(MODE);
  GLBASEVERTEX3F.GLVERT3FMAX = GLBASEVERTEX3F.GLVERT3FSETNUM;
}

void GLVERTEX3F(float X, float Y, float Z) {
  if (GLVERT3FENABLEEDIT) [[unlikely]] {
    EDITVERTEX3F(X, Y, Z);
    return;
  }
  if (!GLVERT3FREMOVE) glVertex3f(X, Y, Z);
}

void GLEND() {
  if (!GLVERT3FREMOVE) glEnd();
}

void GLVERTEXRUN3F(const TGLNORMALTEXVERTEX* V, std::int64_t COUNT) {
  const TGLNORMALTEXVERTEX* const end = V + (COUNT > 0 ? COUNT : 0);
  if (GLVERT3FENABLEEDIT || GLVERT3FREMOVE) [[unlikely]] {
    for (; V != end; ++V) {
      glNormal3f(V->NX, V->NY, V->NZ);
      glTexCoord2f(V->S, V->T);
      GLVERTEX3F(V->X, V->Y, V->Z);
    }
    return;
  }
  // Pass-through: what GLVERTEX3F would do for each vertex, without asking each time. Nothing
  // in the loop can change the switches.
#pragma GCC unroll 2
  for (; V != end; ++V) {
    glNormal3f(V->NX, V->NY, V->NZ);
    glTexCoord2f(V->S, V->T);
    glVertex3f(V->X, V->Y, V->Z);
  }
}

} // namespace orvex
