/*
 * Feeds X files built in memory, in text and binary form, to ParseXFile and checks the flat arrays
 * it fills or the status it returns. Good files cover frames, shared and split vertices, materials
 * and templates; bad ones must give a definite status and a message. The arrays are indexed by
 * vertex, with three floats for a position or normal and two for a texture coordinate, so
 * positions[3] is the x of vertex 1. A small writer class produces the binary files token by
 * token.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "XFile.h"

using xmesh::ParseXFile;
using xmesh::XMeshData;
using xmesh::XStatus;

namespace {

// The length comes from the string, not from a terminator, so binary files with zero bytes inside
// pass through whole. The message may be left out.
XStatus Parse(const std::string& text, XMeshData& out, std::string* message = nullptr) {
  return ParseXFile(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out, message);
}

// A unit square of two triangles as one quad, with normals, texture coordinates and two
// materials: one inline with a texture, one by reference to a top-level material.
const char kQuadFile[] = R"(xof 0303txt 0032
template Vector { <3D82AB5E-62DA-11cf-AB39-0020AF71E433> FLOAT x; FLOAT y; FLOAT z; }
// a comment
Material Red { 1.0;0.0;0.0;1.0;; 12.5; 0.1;0.2;0.3;; 0.0;0.0;0.0;; }
Frame Root {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 10,20,30,1;; }
  Mesh Quad {
    5;
    0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;, 0.0;1.0;0.0;, 9;9;9;;
    2;
    4;0,1,2,3;,
    3;0,2,3;;
    MeshNormals { 2; 0;0;-2;, 0;0;1;; 2; 4;0,0,0,0;, 3;1,1,1;; }
    MeshTextureCoords { 5; 0;1;, 1;1;, 1;0;, 0;0;, 0;0;; }
    MeshMaterialList {
      2; 2; 1, 0;;
      Material { 0.5;0.5;0.5;0.25;; 40.0; 1;1;1;; 0;0;0;; TextureFilename { "skin.bmp"; } }
      { Red }
    }
  }
}
)";

TEST(XFile, ReadsMeshesWithFramesNormalsUvsAndMaterials) {
  XMeshData mesh;
  std::string message;
  ASSERT_EQ(XStatus::kOk, Parse(kQuadFile, mesh, &message)) << message;
  // The quad becomes a fan of two triangles, plus the triangle: three faces.
  ASSERT_EQ(3u, mesh.faceCount());
  // The triangle reuses positions 0, 2, 3 with another normal: they split into new vertices.
  ASSERT_EQ(7u, mesh.vertexCount());
  // The file's fifth position, 9;9;9, is used by no face and gets no vertex: the quad makes 0 to 3
  // and the triangle 4 to 6.
  EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}), mesh.indices);
  // The file lists one material per face, 1 for the quad and 0 for the triangle. Both halves of
  // the quad inherit its 1.
  EXPECT_EQ((std::vector<uint32_t>{1, 1, 0}), mesh.faceMaterials);
  // The frame's translation is applied; normals are normalised.
  EXPECT_FLOAT_EQ(11.0f, mesh.positions[3]);
  EXPECT_FLOAT_EQ(20.0f, mesh.positions[4]);
  EXPECT_FLOAT_EQ(30.0f, mesh.positions[5]);
  EXPECT_FLOAT_EQ(-1.0f, mesh.normals[2]);
  // The z of vertex 4, the first one split off for the triangle, which uses the second normal.
  EXPECT_FLOAT_EQ(1.0f, mesh.normals[3 * 4 + 2]);
  EXPECT_FLOAT_EQ(1.0f, mesh.uvs[2 * 1]);  // vertex 1: u = 1, v = 1
  EXPECT_FLOAT_EQ(0.0f, mesh.uvs[2 * 2 + 1]);
  ASSERT_EQ(2u, mesh.materials.size());
  // Materials keep the order of the mesh's list, so the inline one is 0 and the referenced Red is
  // 1, although Red stands first in the file.
  EXPECT_EQ("skin.bmp", mesh.materials[0].texture);
  EXPECT_FLOAT_EQ(0.25f, mesh.materials[0].diffuse[3]);
  EXPECT_FLOAT_EQ(40.0f, mesh.materials[0].power);
  EXPECT_EQ("", mesh.materials[1].texture);
  EXPECT_FLOAT_EQ(1.0f, mesh.materials[1].diffuse[0]);
  EXPECT_FLOAT_EQ(12.5f, mesh.materials[1].power);
  EXPECT_FLOAT_EQ(0.3f, mesh.materials[1].specular[2]);
}

TEST(XFile, MergesMeshesAndGivesAMeshWithoutMaterialsOneOfItsOwn) {
  const std::string file =
      std::string("xof 0302txt 0064\n") +
      "Mesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }\n"
      "Mesh B { 3; 0;0;1;, 1;0;1;, 0;1;1;; 1; 3;2,1,0;;"
      "  MeshMaterialList { 1; 1; 0;; Material { 0;1;0;1;; 5; 0;0;0;; 0;0;0;; } } }\n";
  XMeshData mesh;
  ASSERT_EQ(XStatus::kOk, Parse(file, mesh));
  EXPECT_EQ(2u, mesh.faceCount());
  EXPECT_EQ(6u, mesh.vertexCount());
  EXPECT_TRUE(mesh.normals.empty());
  EXPECT_TRUE(mesh.uvs.empty());
  ASSERT_EQ(2u, mesh.materials.size());
  // Mesh A's own material takes slot 0, so index 0 in B's list moves up to 1.
  EXPECT_EQ((std::vector<uint32_t>{0, 1}), mesh.faceMaterials);
  // Vertices are made in the order the faces use them: B's face 2, 1, 0 makes 3, 4, 5.
  EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 3, 4, 5}), mesh.indices);
  // Floats 9 to 11 are vertex 3, the first one B makes. B's face starts with its position 2, which
  // is 0;1;1.
  EXPECT_EQ((std::vector<float>{0, 1, 1}),
            std::vector<float>(&mesh.positions[9], &mesh.positions[12]));
}

// One refused file: a label for the failure trace, the file's contents and the status expected.
struct BadFile {
  const char* what;
  const char* text;
  XStatus status;
};

// The statuses separate the stages of reading. A header of the wrong kind, version or number size
// is refused first; kSyntax means the text or tokens break off or make no sense; kBadMesh means
// they read well but the counts, indices or references do not fit, such as index 3 with three
// vertices. kNoMesh is for a file that yields no triangle: a face of two corners gives none, and a
// template named Mesh only declares a layout.
const BadFile kBadFiles[] = {
    {"no header", "Mesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }", XStatus::kNotAnXFile},
    {"binary file cut short", "xof 0303bin 0032\x01\x00", XStatus::kSyntax},
    {"binary float size", "xof 0303bin 0016\x01\x00", XStatus::kUnsupported},
    {"compressed file", "xof 0303tzip0032....", XStatus::kUnsupported},
    {"other version", "xof 0201txt 0032 ", XStatus::kUnsupported},
    {"unclosed object", "xof 0303txt 0032\nMesh A { 3; 0;0;0;", XStatus::kSyntax},
    {"unclosed string",
     "xof 0303txt 0032\nMaterial M { 1;1;1;1;; 1; 0;0;0;; 0;0;0;; "
     "TextureFilename { \"a.bmp; } }",
     XStatus::kSyntax},
    {"stray character", "xof 0303txt 0032\nMesh A { 3; @ }", XStatus::kSyntax},
    {"vertex count too large", "xof 0303txt 0032\nMesh A { 300; 0;0;0;; 0;; }", XStatus::kBadMesh},
    {"index past the vertices",
     "xof 0303txt 0032\nMesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,3;; }", XStatus::kBadMesh},
    {"negative count", "xof 0303txt 0032\nMesh A { -1; }", XStatus::kBadMesh},
    {"material index past the list",
     "xof 0303txt 0032\nMesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; "
     "MeshMaterialList { 1; 1; 1;; Material { 1;1;1;1;; 1; 0;0;0;; 0;0;0;; } } }",
     XStatus::kBadMesh},
    {"unknown material reference",
     "xof 0303txt 0032\nMesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; "
     "MeshMaterialList { 1; 1; 0;; { Nowhere } } }",
     XStatus::kBadMesh},
    {"normals of other faces",
     "xof 0303txt 0032\nMesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; "
     "MeshNormals { 1; 0;0;1;; 1; 4;0,0,0,0;; } }",
     XStatus::kBadMesh},
    {"no triangle", "xof 0303txt 0032\nMesh A { 2; 0;0;0;, 1;0;0;; 1; 2;0,1;; }", XStatus::kNoMesh},
    {"nothing but a template",
     "xof 0303txt 0032\ntemplate Mesh { <3D82AB44-62DA-11cf-AB39-0020AF71E433> DWORD n; }",
     XStatus::kNoMesh},
};

TEST(XFile, RefusesBrokenFilesWithAReason) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.what);
    XMeshData mesh;
    std::string message;
    // Converting the C string stops at its first zero, so the binary entries arrive as the 16-byte
    // header and a single byte 1, half a token.
    EXPECT_EQ(bad.status, Parse(bad.text, mesh, &message));
    EXPECT_FALSE(message.empty());
    // A refused file must not leave faces behind in the output.
    EXPECT_EQ(0u, mesh.faceCount());
  }
}

// The binary form's tokens, written here from the format's description.
class BinaryX {
 public:
  // The last four characters of the 16-byte header give the float size in bits. Floats writes
  // numbers of that same size; if the two differed, the parser would lose its place.
  explicit BinaryX(bool doubles) : doubles_(doubles) {
    const char* header = doubles ? "xof 0303bin 0064" : "xof 0303bin 0032";
    bytes.assign(header, header + 16);
  }
  // Tokens are 16 bits wide. This and the other writers return the object, so calls can be chained
  // in file order.
  BinaryX& Token(uint16_t t) {
    Put(t, 2);
    return *this;
  }
  // A name is token 1, a 32-bit length and the characters without a terminator, so "Blue" takes 2
  // + 4 + 4 = 10 bytes.
  BinaryX& Name(const std::string& name) {
    Token(1).Put(uint32_t(name.size()), 4);
    bytes.insert(bytes.end(), name.begin(), name.end());
    return *this;
  }
  BinaryX& String(const std::string& text) {
    Token(2).Put(uint32_t(text.size()), 4);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return Token(20);  // its closing semicolon
  }
  // The 16 identifier bytes are filler; the triangle has to load whatever they hold.
  BinaryX& Guid() {
    Token(5);
    bytes.insert(bytes.end(), 16, 0x11);
    return *this;
  }
  // A list has one token and one count for all its values. It may run across several fields of an
  // object, as the face lists below do.
  BinaryX& Ints(std::initializer_list<uint32_t> values) {
    Token(6).Put(uint32_t(values.size()), 4);
    for (uint32_t v : values) Put(v, 4);
    return *this;
  }
  BinaryX& Floats(std::initializer_list<double> values) {
    Token(7).Put(uint32_t(values.size()), 4);
    for (double v : values) {
      uint8_t raw[8];
      // The bytes are copied as they lie in memory, which matches the file's low-byte-first order
      // on a little-endian machine.
      if (doubles_) {
        std::memcpy(raw, &v, 8);
        bytes.insert(bytes.end(), raw, raw + 8);
      } else {
        float f = float(v);
        std::memcpy(raw, &f, 4);
        bytes.insert(bytes.end(), raw, raw + 4);
      }
    }
    return *this;
  }
  BinaryX& Open() { return Token(10); }
  BinaryX& Close() { return Token(11); }
  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }

  std::vector<uint8_t> bytes;

 private:
  // Writes the lowest byte first: Put(10, 2) gives 0A 00.
  BinaryX& Put(uint32_t v, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    return *this;
  }
  bool doubles_;
};

// A template (with an array member), a named material, and a frame holding a triangle with
// normals, texture coordinates and the material by reference.
std::string BinaryTriangle(bool doubles) {
  BinaryX x(doubles);
  // The template declares a layout and must be passed over without adding anything to the mesh.
  x.Token(31)
      .Name("Coords2d")
      .Open()
      .Guid()
      .Token(52)
      .Token(42)
      .Name("u")
      .Token(14)
      .Name("n")
      .Token(15)
      .Token(20)
      .Close();
  // All eleven numbers share one list: four for the diffuse colour, 25 for the power, then three
  // each for specular and emissive.
  x.Name("Material").Name("Blue").Open().Floats({0, 0, 1, 1, 25, 0, 0, 0, 0, 0, 0});
  x.Name("TextureFilename").Open().String("blue.bmp").Close().Close();
  x.Name("Frame").Name("Root").Open();
  x.Name("FrameTransformMatrix")
      .Open()
      .Floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1})
      .Close();
  // The last list holds the face count and the face together: 1 face, 3 corners, vertices 0, 1, 2.
  // The normals below repeat the pattern, with normal 0 at each corner.
  x.Name("Mesh").Open().Ints({3}).Floats({0, 0, 0, 0, 1, 0, 1, 0, 0}).Ints({1, 3, 0, 1, 2});
  x.Name("MeshNormals").Open().Ints({1}).Floats({0, 0, -1}).Ints({1, 3, 0, 0, 0}).Close();
  x.Name("MeshTextureCoords").Open().Ints({3}).Floats({0, 1, 0, 0, 1, 1}).Close();
  // One material, one face, and that face uses material 0. The inner braces around a bare name
  // make it a reference to the Blue material above.
  x.Name("MeshMaterialList").Open().Ints({1, 1, 0}).Open().Name("Blue").Close().Close();
  // Closes the mesh, then the frame around it.
  x.Close().Close();
  return x.Text();
}

TEST(XFile, ReadsTheBinaryFormWithFloatsOrDoubles) {
  for (bool doubles : {false, true}) {
    SCOPED_TRACE(doubles ? "doubles" : "floats");
    XMeshData mesh;
    std::string message;
    ASSERT_EQ(XStatus::kOk, Parse(BinaryTriangle(doubles), mesh, &message)) << message;
    ASSERT_EQ(1u, mesh.faceCount());
    ASSERT_EQ(3u, mesh.vertexCount());
    EXPECT_FLOAT_EQ(5.0f, mesh.positions[2]);  // the frame's translation
    EXPECT_FLOAT_EQ(1.0f, mesh.positions[4]);
    // The z of vertex 1's normal: the file's single normal is copied to each vertex that uses it.
    EXPECT_FLOAT_EQ(-1.0f, mesh.normals[5]);
    EXPECT_FLOAT_EQ(1.0f, mesh.uvs[5]);
    ASSERT_EQ(1u, mesh.materials.size());
    EXPECT_EQ("blue.bmp", mesh.materials[0].texture);
    EXPECT_FLOAT_EQ(1.0f, mesh.materials[0].diffuse[2]);
    EXPECT_FLOAT_EQ(25.0f, mesh.materials[0].power);
  }
  // Cut anywhere, the binary file is refused, never read past its end.
  const std::string whole = BinaryTriangle(false);
  // Starts with the bare header. The odd step puts cuts at even and odd offsets, so some fall
  // inside a token or number. The status depends on where the cut lands, so the test only rules
  // out kOk.
  for (size_t cut = 16; cut < whole.size(); cut += 7) {
    XMeshData mesh;
    EXPECT_NE(XStatus::kOk, Parse(whole.substr(0, cut), mesh)) << cut;
  }
}

TEST(XFile, TextTemplatesWithArraysAndRestrictionsAreSkipped) {
  // The templates carry the names of real objects, an array sized by another member and the open
  // restriction [...]. None of this may count as data, so only Mesh A's triangle remains.
  const std::string file =
      std::string("xof 0303txt 0032\n") +
      "template MeshFace { <3D82AB5F-62DA-11cf-AB39-0020AF71E433>\n"
      "  DWORD nFaceVertexIndices; array DWORD faceVertexIndices[nFaceVertexIndices];\n}\n"
      "template Frame { <3D82AB46-62DA-11cf-AB39-0020AF71E433> [...] }\n"
      "Mesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }\n";
  XMeshData mesh;
  std::string message;
  EXPECT_EQ(XStatus::kOk, Parse(file, mesh, &message)) << message;
  EXPECT_EQ(1u, mesh.faceCount());
}

TEST(XFile, DeepNestingIsRefusedNotOverflowed) {
  std::string file = "xof 0303txt 0032\n";
  // A parser that called itself for each level without a limit could run out of stack here.
  // Returning kSyntax at all is therefore part of what is tested.
  for (int i = 0; i < 10000; ++i) file += "Frame {";
  XMeshData mesh;
  EXPECT_EQ(XStatus::kSyntax, Parse(file, mesh));
}

}  // namespace
