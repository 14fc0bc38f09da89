/*
 * Creates the folder, opens a lock file inside it and takes an exclusive lock on that file, in
 * this order because each step needs the one before. The returned object owns the descriptor and
 * holds the lock until it is destroyed.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

std::unique_ptr<DataFolder> DataFolder::Open(const std::string& path, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) {
    error = "Cannot make the data folder " + path + ": " + failure.message();
    return nullptr;
  }
  std::string lockPath = path + "/quibbly.lock";
  // Close-on-exec keeps a program started from here from inheriting the descriptor and holding the
  // lock after this process ends.
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "Cannot use the data folder " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  // The lock goes with the process, so a crash never leaves the folder locked.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    error = "The game is already running on the data folder " + path;
    return nullptr;
  }
  return std::unique_ptr<DataFolder>(new DataFolder(path, fd));
}

DataFolder::~DataFolder() {
  ::flock(lockFd_, LOCK_UN);
  ::close(lockFd_);
}

}  // namespace engine
