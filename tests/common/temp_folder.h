// A fresh folder under the temp folder for one test: files and folders are written into it by
// relative path (folders made as needed), and the whole tree goes when the fixture does.
// Optionally the process's current directory moves into it for the fixture's lifetime (the
// cockpit sound player reads ".\Sound\CVT64\"). Under Wine paths use '\'; in the native build
// (portable tests under the sanitizers) '/', under /tmp.
//
//   TempFolder folder("cvt64_sounds");
//   folder.Write("Sound\\CVT64\\CLICK.WAV", bytes);
//   folder.EnterAsCurrentDirectory();
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif

#include <string>
#include <vector>

class TempFolder {
 public:
#ifdef _WIN32
  static constexpr char kSeparator = '\\';
#else
  static constexpr char kSeparator = '/';
#endif

  // `stem` names the folder (with the process id, so parallel test programs never share one).
  explicit TempFolder(const std::string& stem) {
    root_ = TempRoot() + stem + "_" + std::to_string(ProcessId());
    RemoveTree(root_);
    CreateDir(root_);
  }
  ~TempFolder() {
    if (!previousDirectory_.empty()) ChangeDir(previousDirectory_);
    RemoveTree(root_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + kSeparator + relative; }

  // Writes a file at root + separator + relative, making its folders; returns its path ("" when
  // the file cannot be made).
  std::string Write(const std::string& relative, const std::string& text) const {
    return Write(relative, text.data(), text.size());
  }
  std::string Write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
    return Write(relative, bytes.data(), bytes.size());
  }
  void MakeDir(const std::string& relative) const { MakeParents(Path(relative) + kSeparator); }

  // Moves the current directory into the folder until the fixture ends.
  bool EnterAsCurrentDirectory() {
    if (previousDirectory_.empty()) previousDirectory_ = CurrentDir();
    return ChangeDir(root_);
  }

 private:
  std::string Write(const std::string& relative, const void* data, size_t size) const {
    const std::string path = Path(relative);
    MakeParents(path);
#ifdef _WIN32
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "";
    DWORD written = 0;
    WriteFile(f, data, static_cast<DWORD>(size), &written, nullptr);
    CloseHandle(f);
    return written == size ? path : "";
#else
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "";
    const size_t written = std::fwrite(data, 1, size, f);
    return std::fclose(f) == 0 && written == size ? path : "";
#endif
  }
  void MakeParents(const std::string& path) const {
    for (size_t i = root_.size() + 1; i < path.size(); ++i)
      if (path[i] == kSeparator) CreateDir(path.substr(0, i));
  }

#ifdef _WIN32
  static std::string TempRoot() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return temp;
  }
  static unsigned long ProcessId() { return GetCurrentProcessId(); }
  static void CreateDir(const std::string& dir) { CreateDirectoryA(dir.c_str(), nullptr); }
  static std::string CurrentDir() {
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, cwd);
    return cwd;
  }
  static bool ChangeDir(const std::string& dir) { return SetCurrentDirectoryA(dir.c_str()) != 0; }
  static void RemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "\\" + name;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveTree(path);
        else
          DeleteFileA(path.c_str());
      } while (FindNextFileA(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
  }
#else
  static std::string TempRoot() { return "/tmp/"; }
  static unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }
  static void CreateDir(const std::string& dir) { mkdir(dir.c_str(), 0700); }
  static std::string CurrentDir() {
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? cwd : "";
  }
  static bool ChangeDir(const std::string& dir) { return chdir(dir.c_str()) == 0; }
  static void RemoveTree(const std::string& dir) {
    if (DIR* d = opendir(dir.c_str())) {
      while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
          RemoveTree(path);
        else
          unlink(path.c_str());
      }
      closedir(d);
    }
    rmdir(dir.c_str());
  }
#endif

  std::string root_;
  std::string previousDirectory_;
};
