// A settings file and its folder that cannot be written while a test needs
// them so, also for a test run by the superuser.
#pragma once

#include <QtCore/QFile>
#include <QtCore/QString>

#include <utility>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zq::test {

// Files stay as they are while this lives: the settings file and its folder
// are read-only, and a process of the superuser loses its right to write
// past that.
class ReadOnlyStore
{
public:
    ReadOnlyStore(QString file, QString folder)
        : m_file(std::move(file))
        , m_folder(std::move(folder))
    {
        QFile::setPermissions(m_file, QFile::ReadOwner);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        if (geteuid() == 0 && syscall(SYS_capget, &m_header, m_saved) == 0) {
            __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
            reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            m_reduced = syscall(SYS_capset, &m_header, reduced) == 0;
        }
    }
    ~ReadOnlyStore()
    {
        if (m_reduced)
            syscall(SYS_capset, &m_header, m_saved);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    }
    ReadOnlyStore(const ReadOnlyStore &) = delete;
    ReadOnlyStore &operator=(const ReadOnlyStore &) = delete;

private:
    QString m_file;
    QString m_folder;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_reduced = false;
};

} // namespace zq::test
