#pragma once

#include "core/paginacatalogo.h"
#include "core/recordfile.h"

#include <QString>

#include <optional>

// One catalogue `<name>.cat`, open for one user operation. Pages are numbered from 1.
// Failures throw StorageError; a file kept locked by another workstation throws StorageBusy.
class CatalogueFile {
public:
    explicit CatalogueFile(const QString& path)
        : m_file(path, TPaginaCatalogo::Size)
    {
    }

    int count() const { return int(m_file.count()); }
    TPaginaCatalogo read(int page) { return TPaginaCatalogo::decode(m_file.read(page - 1)); }
    void overwrite(int page, const TPaginaCatalogo& content) { m_file.overwrite(page - 1, content.encode()); }
    // Overwrites page `page` only if it still holds `shown`, the page as the editor read
    // it; otherwise writes nothing and returns the page as it is now.
    std::optional<TPaginaCatalogo> overwriteIfUnchanged(int page, const TPaginaCatalogo& content,
                                                        const TPaginaCatalogo& shown)
    {
        return m_file.overwriteIfUnchanged(page - 1, content, shown);
    }
    // Returns the new page's number.
    int append(const TPaginaCatalogo& content) { return int(m_file.append(content.encode())) + 1; }

private:
    RecordFile m_file;
};
