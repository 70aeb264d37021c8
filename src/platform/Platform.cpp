#include "platform/Platform.h"

const char* Platform::version()
{
    return HOSHINAGI_VERSION;
}

void Platform::open(Options options)
{
    m_storage = std::make_unique<Storage>(options.dataFolder);
    m_options = std::move(options);
}

Platform::Storage& Platform::opened() const
{
    if (!m_storage)
        fail("the platform has no data folder yet");
    return *m_storage;
}
