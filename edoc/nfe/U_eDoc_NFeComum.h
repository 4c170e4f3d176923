// Small helpers the NF-e text units share.
#pragma once

#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <unordered_map>
#include <vector>

namespace kaldo::nfe {

// Closes a query whatever way the block ends.
class Fecha {
public:
    explicit Fecha(vcl::TQuery* q) : q_(q) {}
    ~Fecha() {
        try {
            q_->Close();
        } catch (...) {
        }
    }
    Fecha(const Fecha&) = delete;
    Fecha& operator=(const Fecha&) = delete;

private:
    vcl::TQuery* q_;
};

// The rows of one per-item tag query (a query on :id_item_nota) for every
// item of a note, read in one statement; each item's rows keep the query's
// own order. A row's tags are written as the tags writer writes a query's
// current row: every column but the last (the key), nulls left out.
class LinhasPorItem {
public:
    struct Linha {
        std::vector<QString> valores;
        std::vector<bool> nulos;
    };
    void Ler(vcl::TQuery* porItem, double id_nota);
    const std::vector<Linha>& Do(double id_item_nota) const;
    bool Vazio() const { return linhas_.empty(); }
    void Tags(QStringList& texto, const Linha& l) const;
    // The column `campo` of the item's first row; empty when none or null.
    QString Primeiro(double id_item_nota, const QString& campo) const;

private:
    QStringList nomes_;
    std::unordered_map<double, std::vector<Linha>> linhas_;
};

// All per-item tag queries of one note.
struct LinhasDosItens {
    LinhasPorItem di, adicoes, exportacao, exportacaoIndireta, drawback, combustivel;
};

} // namespace kaldo::nfe
