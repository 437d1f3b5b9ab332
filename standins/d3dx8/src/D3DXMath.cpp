// D3DX matrix functions: row vectors (v' = v * M), left-handed, radians.
#include <cmath>

#include "d3dx8math.h"

namespace {

// With row vectors the left matrix acts first: v * (a * b) applies a, then b. The product is built
// in a local, so the destination of D3DXMatrixMultiply or operator*= may also be one of the
// factors.
D3DXMATRIX Product(const D3DXMATRIX& a, const D3DXMATRIX& b) {
  D3DXMATRIX r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] +
                  a.m[i][3] * b.m[3][j];
  return r;
}

float Dot(const D3DVECTOR& a, const D3DVECTOR& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

D3DXVECTOR3 Cross(const D3DVECTOR& a, const D3DVECTOR& b) {
  return D3DXVECTOR3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// A zero vector comes back unchanged, which avoids a division by zero.
D3DXVECTOR3 Normalized(const D3DXVECTOR3& v) {
  float length = std::sqrt(Dot(v, v));
  return length > 0 ? D3DXVECTOR3(v.x / length, v.y / length, v.z / length) : v;
}

}  // namespace

// Arguments come row by row, so the last four hold the translation of an affine matrix.
D3DXMATRIX::D3DXMATRIX(float f11, float f12, float f13, float f14, float f21, float f22, float f23,
                       float f24, float f31, float f32, float f33, float f34, float f41, float f42,
                       float f43, float f44) {
  _11 = f11, _12 = f12, _13 = f13, _14 = f14;
  _21 = f21, _22 = f22, _23 = f23, _24 = f24;
  _31 = f31, _32 = f32, _33 = f33, _34 = f34;
  _41 = f41, _42 = f42, _43 = f43, _44 = f44;
}

D3DXMATRIX D3DXMATRIX::operator*(const D3DXMATRIX& other) const { return Product(*this, other); }

D3DXMATRIX& D3DXMATRIX::operator*=(const D3DXMATRIX& other) {
  *this = Product(*this, other);
  return *this;
}

extern "C" {

D3DXMATRIX* WINAPI D3DXMatrixIdentity(D3DXMATRIX* pOut) {
  *pOut = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixMultiply(D3DXMATRIX* pOut, const D3DXMATRIX* pM1,
                                      const D3DXMATRIX* pM2) {
  *pOut = Product(*pM1, *pM2);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixTranslation(D3DXMATRIX* pOut, float x, float y, float z) {
  *pOut = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixScaling(D3DXMATRIX* pOut, float sx, float sy, float sz) {
  *pOut = D3DXMATRIX(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1);
  return pOut;
}

// Row 2 is where the y axis goes: a quarter turn sends (0, 1, 0) to (0, c, s) = (0, 0, 1), so
// positive angles turn y towards z.
D3DXMATRIX* WINAPI D3DXMatrixRotationX(D3DXMATRIX* pOut, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  *pOut = D3DXMATRIX(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
  return pOut;
}

// The minus sign sits in the first row here: positive angles turn z towards x, and x towards -z.
D3DXMATRIX* WINAPI D3DXMatrixRotationY(D3DXMATRIX* pOut, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  *pOut = D3DXMATRIX(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
  return pOut;
}

// Positive angles turn x towards y.
D3DXMATRIX* WINAPI D3DXMatrixRotationZ(D3DXMATRIX* pOut, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  *pOut = D3DXMATRIX(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovLH(D3DXMATRIX* pOut, float fovy, float aspect, float zn,
                                              float zf) {
  // A 90 degree field of view gives 1 / tan(45) = 1 vertically; an aspect of 2 then halves the
  // horizontal scale to 0.5.
  float yScale = 1.0f / std::tan(fovy / 2), xScale = yScale / aspect;
  // The 1 in the fourth column copies view z into w, and after the division by w depth runs from 0
  // at zn to 1 at zf. With zn = 1 and zf = 5, q is 1.25: z = 5 gives (6.25 - 1.25) / 5 = 1. The
  // planes must differ, or q divides by zero.
  float q = zf / (zf - zn);
  *pOut = D3DXMATRIX(xScale, 0, 0, 0, 0, yScale, 0, 0, 0, 0, q, 1, 0, 0, -zn * q, 0);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixLookAtLH(D3DXMATRIX* pOut, const D3DXVECTOR3* pEye,
                                      const D3DXVECTOR3* pAt, const D3DXVECTOR3* pUp) {
  // The view direction comes first, because the other two axes are derived from it. The axes fill
  // the columns of the matrix, which inverts the camera's rotation, and the dot products in the
  // last row move the eye to the origin.
  D3DXVECTOR3 z = Normalized(D3DXVECTOR3(pAt->x - pEye->x, pAt->y - pEye->y, pAt->z - pEye->z));
  // The up vector need not be perpendicular to the view, but must not be parallel to it: the cross
  // product would be zero and Normalized would leave it so.
  D3DXVECTOR3 x = Normalized(Cross(*pUp, z));
  // Already of unit length, since z and x are perpendicular unit vectors.
  D3DXVECTOR3 y = Cross(z, x);
  *pOut = D3DXMATRIX(x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, -Dot(x, *pEye),
                     -Dot(y, *pEye), -Dot(z, *pEye), 1);
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3TransformCoord(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV,
                                           const D3DXMATRIX* pM) {
  const D3DXMATRIX& m = *pM;
  // Read into locals before anything is written, so pOut may equal pV.
  float x = pV->x, y = pV->y, z = pV->z;
  float w = x * m._14 + y * m._24 + z * m._34 + m._44;
  // A point with w = 0 has no finite projection; it keeps its undivided coordinates.
  if (w == 0) w = 1;
  *pOut = D3DXVECTOR3((x * m._11 + y * m._21 + z * m._31 + m._41) / w,
                      (x * m._12 + y * m._22 + z * m._32 + m._42) / w,
                      (x * m._13 + y * m._23 + z * m._33 + m._43) / w);
  return pOut;
}

}  // extern "C"
