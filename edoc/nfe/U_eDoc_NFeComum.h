// Small helpers the NF-e text units share.
#pragma once

#include "platform/db/db.h"

#include <QString>
#include <QList>
#include <QStringList>

#include <optional>
#include <string>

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
    // The same for the items of every note of a batch (items are keyed by
    // their own id, so the notes never mix).
    void LerItensDasNotas(vcl::TQuery* porItem, const QList<double>& notas);
    // The rows of a per-note query (`sql` on :`param`) for every note of a
    // batch, keyed by note, each note's rows in the query's own order.
    void LerNotas(const QString& sql, const QString& param, const QList<double>& notas);
    // The same where the query also takes the note's company (:EMPRESA), its
    // model (:MODELO_DOC) and the environment (:AMBIENTE) as the note alone
    // binds them; the note on :`param`.
    void LerNotasDaEmpresa(const QString& sql, const QString& param, const QList<double>& notas, const QString& ambiente);
    const std::vector<Linha>& Do(double id_item_nota) const;
    bool Vazio() const { return linhas_.empty(); }
    void Tags(QStringList& texto, const Linha& l) const;
    // The column `campo` of the item's first row; empty when none or null.
    QString Primeiro(double id_item_nota, const QString& campo) const;
    // The column `campo` of a row; empty when null or not a column.
    QString Valor(const Linha& l, const QString& campo) const;

private:
    void Guardar(vcl::TQuery& q);
    QStringList nomes_;
    std::unordered_map<double, std::vector<Linha>> linhas_;
};

// All per-item tag queries of one note.
struct LinhasDosItens {
    LinhasPorItem di, adicoes, exportacao, exportacaoIndireta, drawback, combustivel;
};

QStringList SqlNotaTx2();
QString SqlEmailsDestinatario();
QString SqlEmailsTransportadora();
QStringList SqlPreferenciaImpressao();

// What the tx2 texts of a send batch read that the batch's own writes (the
// emission form, the situation) cannot change, read once for all its notes
// before the first note is stamped.
struct LoteNFe {
    QList<double> notas;
    std::unordered_map<const vcl::TQuery*, LinhasPorItem> porNota;   // the note's tag queries
    LinhasDosItens itens;                                            // the items' parts, all notes
    LinhasPorItem itensDaNota;                                       // the item rows, by note
    LinhasPorItem dados;                                             // the note's own columns
    LinhasPorItem emailsDestinatario, emailsTransportadora;
    bool temPreferencia = false;
    long long usaImpressaoEdoc = 0;
    QString impressora;
    double agora = 0;                                                // the server's clock at the read
    std::unordered_map<std::string, double> vigencias;               // technical-note dates read so far
    std::optional<bool> pais5860;                                    // the company's country, read once
    bool contem(double id) const { return notas.contains(id); }
};

} // namespace kaldo::nfe
