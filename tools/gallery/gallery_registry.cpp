#include "gallery_registry.h"

namespace zq::gallery {

GalleryRegistry &GalleryRegistry::instance()
{
    static GalleryRegistry registry;
    return registry;
}

void GalleryRegistry::add(const QString &name, GallerySetup setup)
{
    m_entries[name] = std::move(setup);
}

const GallerySetup *GalleryRegistry::find(const QString &name) const
{
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : &it->second;
}

QStringList GalleryRegistry::names() const
{
    QStringList names;
    for (const auto &[name, setup] : m_entries)
        names.append(name);
    return names;
}

GalleryEntry::GalleryEntry(const char *name, GallerySetup setup)
{
    GalleryRegistry::instance().add(QString::fromUtf8(name), std::move(setup));
}

} // namespace zq::gallery
