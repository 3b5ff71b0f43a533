#pragma once
// PermissionChecks: while alive, the calling thread obeys file permissions
// even when it runs as root, so a test can show what a read-only folder or
// an unreadable file does to the program. Root normally passes every
// permission check; this sets aside, for the scope only, the two
// capabilities that let it. Without root it changes nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionChecks {
 public:
  PermissionChecks() {
    syscall(SYS_capget, &m_header, m_saved);
    __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &m_header, lowered);
  }
  ~PermissionChecks() { syscall(SYS_capset, &m_header, m_saved); }
  PermissionChecks(const PermissionChecks&) = delete;
  PermissionChecks& operator=(const PermissionChecks&) = delete;

 private:
  __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct m_saved[2]{};
};
