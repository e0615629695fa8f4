// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the processor goes without a tool between two files: from one child's exit to the
// next child's exec, as the kernel stamps them (its process events connector, root only).
// Unlike a batch's span, the gap hardly depends on how busy the machine is otherwise.
#pragma once

#include <linux/cn_proc.h>
#include <linux/connector.h>
#include <linux/netlink.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

class ToolGaps final {
 public:
  // The processes of `root`'s descendants that run `program` are followed.
  ToolGaps(pid_t root, std::string program) : root_(root), program_(std::move(program)) {}

  // False when the kernel's events cannot be had (not root, no connector).
  bool start() {
    fd_ = ::socket(PF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_CONNECTOR);
    if (fd_ < 0) return false;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = CN_IDX_PROC;
    address.nl_pid = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        !listen(PROC_CN_MCAST_LISTEN)) {
      ::close(fd_);
      fd_ = -1;
      return false;
    }
    running_ = true;
    reader_ = std::thread([this] { read(); });
    return true;
  }
  ~ToolGaps() { stop(); }

  // The reader's own processor time in seconds, up to the last stop(): not the batch's.
  double readerSeconds() const { return readerSeconds_; }

  // How long each of those processes ran, exec to exit, in microseconds, up to the last stop():
  // a tool that runs longer beside one caller than beside another shows the caller's cost
  // outside the gaps.
  const std::vector<double>& runs() const { return runs_; }

  // The gaps, in microseconds, between those processes since start().
  std::vector<double> stop() {
    if (fd_ < 0) return {};
    running_ = false;
    reader_.join();
    listen(PROC_CN_MCAST_IGNORE);
    ::close(fd_);
    fd_ = -1;
    std::vector<std::pair<unsigned long long, unsigned long long>> lives;  // exec, exit
    for (const auto& [pid, life] : children_) {
      if (life.exec && life.exit) lives.emplace_back(life.exec, life.exit);
    }
    std::sort(lives.begin(), lives.end());
    runs_.clear();
    for (const auto& [exec, exit] : lives) runs_.push_back(double(exit - exec) / 1e3);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < lives.size(); ++i) {
      // One at a time only: a child that started before the last one ended has no gap.
      if (lives[i].first > lives[i - 1].second) {
        gaps.push_back(double(lives[i].first - lives[i - 1].second) / 1e3);
      }
    }
    children_.clear();
    return gaps;
  }

 private:
  struct Life {
    unsigned long long exec = 0, exit = 0;
  };

  bool listen(proc_cn_mcast_op op) {
    // The request laid out by hand: cn_msg ends in a flexible array.
    alignas(nlmsghdr) char request[NLMSG_SPACE(sizeof(cn_msg) + sizeof op)] = {};
    auto* header = reinterpret_cast<nlmsghdr*>(request);
    header->nlmsg_len = NLMSG_LENGTH(sizeof(cn_msg) + sizeof op);
    header->nlmsg_pid = ::getpid();
    header->nlmsg_type = NLMSG_DONE;
    auto* message = static_cast<cn_msg*>(NLMSG_DATA(header));
    message->id.idx = CN_IDX_PROC;
    message->id.val = CN_VAL_PROC;
    message->len = sizeof op;
    std::memcpy(message->data, &op, sizeof op);
    return ::send(fd_, request, header->nlmsg_len, 0) == ssize_t(header->nlmsg_len);
  }

  void read() {
    alignas(nlmsghdr) char buffer[4096];
    std::set<pid_t> family{root_};
    while (running_) {
      pollfd wait{fd_, POLLIN, 0};
      if (::poll(&wait, 1, 50) <= 0) continue;
      const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
      if (got <= 0) continue;
      std::size_t n = std::size_t(got);
      for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, n);
           header = NLMSG_NEXT(header, n)) {
        const auto* message = static_cast<const cn_msg*>(NLMSG_DATA(header));
        proc_event event;
        std::memcpy(&event, message->data, std::min<std::size_t>(sizeof event, message->len));
        if (event.what == proc_event::PROC_EVENT_FORK &&
            family.count(event.event_data.fork.parent_tgid) &&
            event.event_data.fork.child_pid == event.event_data.fork.child_tgid) {
          family.insert(event.event_data.fork.child_pid);
        } else if (event.what == proc_event::PROC_EVENT_EXEC) {
          const pid_t pid = event.event_data.exec.process_pid;
          // Named as it runs now: the tools live for milliseconds, long enough to be read.
          if (family.count(pid) && commandOf(pid) == program_) children_[pid];
          const auto child = children_.find(pid);
          if (child != children_.end()) child->second.exec = event.timestamp_ns;
        } else if (event.what == proc_event::PROC_EVENT_EXIT) {
          const auto child = children_.find(event.event_data.exit.process_pid);
          if (child != children_.end()) child->second.exit = event.timestamp_ns;
          family.erase(event.event_data.exit.process_pid);
        }
      }
    }
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    readerSeconds_ = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }

  static std::string commandOf(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
  }

  pid_t root_;
  std::string program_;
  double readerSeconds_ = 0;
  std::vector<double> runs_;
  int fd_ = -1;
  std::atomic<bool> running_{false};
  std::thread reader_;
  std::map<pid_t, Life> children_;  // the followed processes; the reader's until stop()
};
