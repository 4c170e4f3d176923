// The column-to-JSON tables of the boleto-registration service: which column
// of a title's row feeds which member of the service's messages, and as
// which JSON type. Built once when the library starts, freed at LibExit.
#pragma once

#include "platform/net/Json.h"

#include <QString>
#include <memory>
#include <vector>

namespace vcl {
class TDataSet;
}

namespace kaldo {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString NomeColunaDataSet, QString NomeColunaAPI, TJSONTipoCampo TipoDoCampoJSON)
        : nomeColunaDataSet_(std::move(NomeColunaDataSet)), nomeColunaAPI_(std::move(NomeColunaAPI)),
          tipo_(TipoDoCampoJSON) {}
    const QString& NomeColunaDataSet() const { return nomeColunaDataSet_; }
    const QString& NomeColunaAPI() const { return nomeColunaAPI_; }
    TJSONTipoCampo TipoDoCampoJSON() const { return tipo_; }
    void SetNomeColunaDataSet(const QString& v) { nomeColunaDataSet_ = v; }
    void SetNomeColunaAPI(const QString& v) { nomeColunaAPI_ = v; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { tipo_ = v; }

private:
    QString nomeColunaDataSet_, nomeColunaAPI_;
    TJSONTipoCampo tipo_;
};

// A mapping list: entries in the order their members are written, each kept
// under its column name (an empty key when it has none); it owns them.
class TMapaCampos {
public:
    void Add(const QString& coluna, const QString& membro, TJSONTipoCampo tipo) {
        entradas_.push_back(std::make_unique<TDeDadosParaJSON>(coluna, membro, tipo));
    }
    int Count() const { return static_cast<int>(entradas_.size()); }
    const TDeDadosParaJSON& Objects(int i) const { return *entradas_.at(static_cast<size_t>(i)); }
    QString Strings(int i) const { return Objects(i).NomeColunaDataSet(); }

private:
    std::vector<std::unique_ptr<TDeDadosParaJSON>> entradas_;
};

// The registration list (58 entries) and the print list (one); null before
// CriaMapasCamposPlugBoleto and after LiberaMapasCamposPlugBoleto.
extern TMapaCampos* MapaCamposRegistro;
extern TMapaCampos* MapaCamposImpressao;
// A second call does nothing until the lists are freed.
void CriaMapasCamposPlugBoleto();
void LiberaMapasCamposPlugBoleto();

// The current row of `dataSet` as one object: a member per entry, in list
// order, from the column of the entry's name (any case) or its type's default.
vcl::TJson LinhaParaJSON(vcl::TDataSet* dataSet, const TMapaCampos& mapa);

} // namespace kaldo
