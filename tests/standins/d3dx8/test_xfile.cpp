#include <gtest/gtest.h>

#include <string>

#include "XFile.h"

using xmesh::ParseXFile;
using xmesh::XMeshData;
using xmesh::XStatus;

namespace {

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
  EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}), mesh.indices);
  EXPECT_EQ((std::vector<uint32_t>{1, 1, 0}), mesh.faceMaterials);
  // The frame's translation is applied; normals are normalised.
  EXPECT_FLOAT_EQ(11.0f, mesh.positions[3]);
  EXPECT_FLOAT_EQ(20.0f, mesh.positions[4]);
  EXPECT_FLOAT_EQ(30.0f, mesh.positions[5]);
  EXPECT_FLOAT_EQ(-1.0f, mesh.normals[2]);
  EXPECT_FLOAT_EQ(1.0f, mesh.normals[3 * 4 + 2]);
  EXPECT_FLOAT_EQ(1.0f, mesh.uvs[2 * 1]);  // vertex 1: u = 1, v = 1
  EXPECT_FLOAT_EQ(0.0f, mesh.uvs[2 * 2 + 1]);
  ASSERT_EQ(2u, mesh.materials.size());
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
  EXPECT_EQ((std::vector<uint32_t>{0, 1}), mesh.faceMaterials);
  // Vertices are made in the order the faces use them: B's face 2, 1, 0 makes 3, 4, 5.
  EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 3, 4, 5}), mesh.indices);
  EXPECT_EQ((std::vector<float>{0, 1, 1}),
            std::vector<float>(&mesh.positions[9], &mesh.positions[12]));
}

struct BadFile {
  const char* what;
  const char* text;
  XStatus status;
};

const BadFile kBadFiles[] = {
    {"no header", "Mesh A { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }", XStatus::kNotAnXFile},
    {"binary file", "xof 0303bin 0032\x01\x00", XStatus::kUnsupported},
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
    EXPECT_EQ(bad.status, Parse(bad.text, mesh, &message));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(0u, mesh.faceCount());
  }
}

TEST(XFile, DeepNestingIsRefusedNotOverflowed) {
  std::string file = "xof 0303txt 0032\n";
  for (int i = 0; i < 10000; ++i) file += "Frame {";
  XMeshData mesh;
  EXPECT_EQ(XStatus::kSyntax, Parse(file, mesh));
}

}  // namespace
