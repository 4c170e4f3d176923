// The version-2 mapping grid's own fields: the material of a line with its
// units, factor, store-room and direct application; the CFOP and the tax
// situations typed or chosen, with the rate columns they open or lock.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Nota_Entrada_XML_OrdensCompra.h"
#include "incoming/xml_import/U_Situacao_IPI_Memoria.h"
#include "platform/db/db.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

using Valores = std::vector<std::pair<QString, Variant>>;

// Opens a query with its values bound by name and hands it to the caller, who owns it; the result
// lives as long as the pointer does. Used as a temporary, as in the validations below, it is gone
// at the end of the statement. Every name in the list has to be a parameter of the SQL.
std::unique_ptr<TQuery> Abre(const QString& sql, const Valores& valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// The memo's orders, one "year/number" a line, as one text to bind.
QString Ordens(TMemo* memo) {
    // Entries are trimmed and blank lines skipped because the SQL splits this text at the line
    // breaks and compares each piece exactly.
    QStringList ordens;
    for (const QString& l : memo->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    return ordens.join(QLatin1Char('\n'));
}

// Text that is not a number, an empty one included, counts as 0. The decimal sign is the point
// whatever the locale, so "12,5" also gives 0.
double Numero(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The first digit of a code read as a number and written back.
QString PrimeiroDigito(const QString& codigo) {
    // Going through a number drops leading zeros: "5102" and "05102" both give "5". A code of 0
    // gives an empty string, which matches none of the digits its callers compare with.
    const double v = TextoParaValor(codigo, 0);
    return v == 0 ? QString() : QString::number(v, 'f', 0).left(1);
}

bool Editando(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

// UNIDADE_COMPRA is the unit asked for when the material has a conversion for it, and otherwise
// the material's own unit. If the invoice says CX and a CX conversion exists, the result is CX; if
// none exists and the material is kept in UN, it is UN. Only materials in situation D are found.
const char* const kSqlMaterial = R"(SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA,
       COALESCE((SELECT U.CODIGO_UNIDADE_MEDIDA FROM KALDO_MAT.CONVERSAO_UNIDADE C
                   JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.CODIGO_UNIDADE_MEDIDA
                  WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND U.CODIGO_UNIDADE_MEDIDA = :UNIDADE LIMIT 1),
                M.CODIGO_UNIDADE_MEDIDA) UNIDADE_COMPRA
  FROM KALDO_MAT.V_MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M.SITUACAO = 'D')";

// Ends inside the WHERE clause so that callers can append further AND conditions, with an ORDER BY
// last. The alias "Código" is used by the lookup in RxMemoryDataCfopParaValidate and has to stay
// the same.
const char* const kNaturezasEntrada = R"(SELECT N.CODIGO_NATUREZA_OPERACAO "Código", N.NOME "Descrição"
  FROM KALDO_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E')";

} // namespace

// Binds the item dataset's events. OnValidate runs before OnChange for one and the same
// assignment, so a refused CFOP or tax code does not reach the handlers that open or lock the rate
// columns. The dataset has to be open, since its fields are looked up here.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaEventosGrade() {
    TRxMemoryData* l = RxMemoryData;
    auto campo = [&](const char* nome) { return l->FieldByName(QString::fromLatin1(nome)); };
    campo("ProdutoPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataProdutoParaChange);
    campo("FatorConversao")->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataFatorConversaoChange);
    campo("CfopPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCfopParaValidate);
    campo("IcmsPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaValidate);
    campo("IpiPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaValidate);
    campo("CofinsPara")->OnValidate =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaValidate);
    campo("IcmsPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaChange);
    campo("IpiPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaChange);
    campo("CofinsPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaChange);
    l->OnNewRecord = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataNewRecord);
    l->AfterOpen = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataAfterOpen);
    // Opened before the handler was bound.
    RxMemoryDataAfterOpen(l);
    auto* unidade = cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("UnidadeMaterial"))
                        ->SetPropertiesClass<TcxButtonEditProperties>();
    // Set on the object that SetPropertiesClass returned, because changing the class gives the
    // column new properties.
    unidade->OnButtonClick = [this](TObject* s, int i) { cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(s, i); };
}

// ---- material, unit and quantity

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaFatorConversao(const QString& CodigoMaterial,
                                                                      const QString& UnidadeDANFE) {
    // Brings the factor that converts the given unit for the material. The material is compared as
    // text, so it must be written as the database prints the number, without leading zeros.
    auto q = Abre(QStringLiteral("SELECT V.FATOR_CONVERSAO FROM KALDO_MAT.V_CONVERSAO_UNIDADE V "
                                 "WHERE CAST(V.CODIGO_MATERIAL AS varchar) = :CODIGO_MATERIAL "
                                 "AND V.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE"),
                  {{QStringLiteral("CODIGO_MATERIAL"), CodigoMaterial.trimmed()}, {QStringLiteral("UNIDADE"), UnidadeDANFE}});
    // Without a conversion for the unit, the factor and the quantities in the row stay as they
    // are. ResolveMaterial counts on this when it tries a second unit.
    if (q->IsEmpty()) return;
    TRxMemoryData* l = RxMemoryData;
    l->Edit();
    // This assignment fires RxMemoryDataFatorConversaoChange, which recalculates the quantities
    // and ends with a Post. The row may therefore be out of edit when it returns, which is why the
    // state is tested before posting again.
    l->FieldByName(QStringLiteral("FatorConversao"))->SetAsFloat(q->FieldByName(QStringLiteral("FATOR_CONVERSAO"))->AsFloat());
    // A row being inserted is left to its builder.
    if (l->State() == dsEdit) l->Post();
}

// Keeps the quantities in step with the factor: QuantidadeCompra repeats the invoice's quantity,
// and QuantidadeConvertida is that quantity times the factor. Factor 12 and quantity 2.5 give 30;
// factor 0.0625 and quantity 1 give 62.5 thousandths, a tie that goes to 62, so 0.062.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataFatorConversaoChange(TField* Sender) {
    // A cleared factor is not treated as 0; the quantities keep their last values.
    if (Sender->AsString().isEmpty()) return;
    TRxMemoryData* l = RxMemoryData;
    l->Edit();
    const double quantidade = l->FieldByName(QStringLiteral("ProdutoQtde"))->AsFloat();
    l->FieldByName(QStringLiteral("QuantidadeCompra"))->SetAsFloat(quantidade);
    // Three decimals, ties to even.
    l->FieldByName(QStringLiteral("QuantidadeConvertida"))
        ->SetAsFloat(std::nearbyint(Sender->AsFloat() * quantidade * 1000.0) / 1000.0);
    // The state is tested because Post on a row that is not being edited would raise an error.
    if (Editando(l)) l->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataProdutoParaChange(TField*) { rxmDataProdutoChange(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::rxmDataProdutoChange() { ResolveMaterial(false); }

// Fills the current row from its material: description, units, factor, store-room. With reprocesso
// false it serves a change typed in one line, with true the walk of reprocessaItensOrdemCompra. It
// returns false only when the material was not found; an empty one in single-line mode returns
// true with the row untouched.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ResolveMaterial(bool reprocesso) {
    TRxMemoryData* l = RxMemoryData;
    auto campo = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    const QString material = campo("ProdutoPara")->AsString().trimmed();
    // 1 (the walk over every row reads an empty one too, and finds nothing)
    if (material.isEmpty() && !reprocesso) return true;
    // 2
    auto m = Abre(QString::fromUtf8(kSqlMaterial), {{QStringLiteral("CODIGO_MATERIAL"), Numero(material)},
                                                   {QStringLiteral("UNIDADE"), campo("UnidadeMedida")->AsString()}});
    // 3
    if (m->IsEmpty()) {
        MessageBox(nNF + QStringLiteral(" - Material não existe ou está bloqueado!"), QStringLiteral("Material"),
                   MB_OK | MB_ICONINFORMATION);
        l->Edit();
        // Clearing the field fires its OnChange, which comes back into this method with reprocesso
        // false. The text is empty by then, so the nested call returns at its first test and no
        // second message appears.
        campo("ProdutoPara")->Clear();
        campo("DescricaoProdutoPara")->Clear();
        // During the walk the cleared row is posted so the walk can go on. For a single line it
        // stays in edit, ready for another code.
        if (reprocesso && l->State() == dsEdit) l->Post();
        return false;
    }
    // 4
    l->Edit();
    // Cut to 60 characters before it is stored.
    campo("DescricaoProdutoPara")->SetAsString(m->FieldByName(QStringLiteral("NOME"))->AsString().left(60));
    campo("UnidadeEstoque")->SetAsString(m->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString());
    // The invoice's unit if the material converts it, else the stock unit. The factor for this
    // unit is fetched first, and the one for UnidadeMedida replaces it at the end if there is one.
    campo("UnidadeMaterial")->SetAsString(m->FieldByName(QStringLiteral("UNIDADE_COMPRA"))->AsString());
    // 5
    if (!campo("UnidadeMaterial")->AsString().isEmpty()) AtualizaFatorConversao(material, campo("UnidadeMaterial")->AsString());
    // 6
    verificaOrdemCompraDireta();
    // 7
    AlmoxarifadoMaterial(material, reprocesso);
    // 8
    if (Editando(l)) l->Post();
    // 9: the XML's own unit, when it converts, has the last word.
    AtualizaFatorConversao(material, campo("UnidadeMedida")->AsString());
    return true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AlmoxarifadoMaterial(const QString& material, bool reprocesso) {
    // The walk after an order change reads the table, the single line its view.
    const QString tabela = reprocesso ? QStringLiteral("KALDO_MAT.ALMOXARIFADO") : QStringLiteral("KALDO_MAT.V_ALMOXARIFADO");
    // ordemCompraDireta is read here, so verificaOrdemCompraDireta has to have run for the present
    // list of orders; ResolveMaterial calls the two in that order.
    const TAlmoxarifadoLinha a = AlmoxarifadoOrdemCompra(Numero(material), Ordens(Memo_OrdemCompra), ordemCompraDireta != 0,
                                                        CodigoEmpresa, tabela, tabela);
    // Writes to the current row of RxMemoryData, so the dataset must still be on the line whose
    // material was looked up.
    PoeAlmoxarifado(RxMemoryData, a);
}

// Sets ordemCompraDireta to 1 or 0 for the orders now in the memo. The ordinality keeps their
// order in the memo: if it lists 2024/7 and then 2024/3, and 2024/7 does not exist, 2024/3
// decides.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaOrdemCompraDireta() {
    // Reset first, so that an empty memo does not leave the answer of an earlier list behind.
    ordemCompraDireta = 0;
    const QString ordens = Ordens(Memo_OrdemCompra);
    if (ordens.isEmpty()) return;
    // The first listed order that exists decides.
    auto q = Abre(QStringLiteral(R"(SELECT COALESCE(O.DIRETA, 0) DIRETA
  FROM KALDO_MAT.ORDEM_COMPRA O
  JOIN unnest(string_to_array(:ORDENS, E'\n')) WITH ORDINALITY L(ORDEM, N)
    ON L.ORDEM = CAST(O.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(O.NUMERO_ORDEM_COMPRA AS varchar)
 ORDER BY L.N LIMIT 1)"),
                  {{QStringLiteral("ORDENS"), ordens}});
    // A null DIRETA was already turned into 0 by the query; no order found, or a value other than
    // 1, also counts as not direct.
    ordemCompraDireta = !q->IsEmpty() && q->FieldByName(QStringLiteral("DIRETA"))->AsInteger() == 1 ? 1 : 0;
}

// Resolves all rows again and proposes the cost distribution for the direct-application ones. It
// does not start when the dataset is empty or when the current row has no material.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::reprocessaItensOrdemCompra() {
    TRxMemoryData* l = RxMemoryData;
    // 1
    if (l->IsEmpty() || l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed().isEmpty()) return;
    // 2
    const int atual = l->RecNo();
    l->First();
    // 3: every row, an empty one too (its box is shown).
    while (!l->Eof()) {
        // Resolving a row edits and posts it, so its position is kept here and restored before the
        // row is read again and before Next. The walk then neither skips nor repeats a row should
        // the cursor have moved.
        const int aqui = l->RecNo();
        if (ResolveMaterial(true)) {
            l->SetRecNo(aqui);
            // Checked after ResolveMaterial, on the row as it stands by then. Without loaded order
            // items there is no split to propose.
            if (l->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() == 1 && !RxMemoryOrdemCompra->IsEmpty())
                rateiaCustoOrdemCompra(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
        }
        l->SetRecNo(aqui);
        l->Next();
    }
    // 4
    l->SetRecNo(atual);
}

// Lets the user choose another unit for the line. Cancelling the search changes nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject*, int) {
    if (RxMemoryData->IsEmpty()) return;
    const QString unidade = abrePesquisa(7);
    if (unidade.isEmpty()) return;
    TRxMemoryData* l = RxMemoryData;
    l->Edit();
    l->FieldByName(QStringLiteral("UnidadeMaterial"))->SetAsString(unidade);
    const QString material = l->FieldByName(QStringLiteral("ProdutoPara"))->AsString();
    // If the chosen unit has a conversion, this updates the factor and quantities and may already
    // post the row. If it has none, only the unit changes, and the Post below stores it.
    if (!material.isEmpty()) AtualizaFatorConversao(material, unidade);
    if (Editando(l)) l->Post();
}

// ---- CFOP and tax situations

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::defineRegraCFOP() {
    // The first digit of the supplier's CFOP decides which entry codes fit: 5 calls for 1, 6 for 2
    // and 7 for 3. With 5102 on the invoice, the list holds only entry codes that begin with 1,
    // such as 1102.
    const QString digito = PrimeiroDigito(RxMemoryData->FieldByName(QStringLiteral("CfopDe"))->AsString());
    const QString entrada = digito == QLatin1String("5")   ? QStringLiteral("1")
                            : digito == QLatin1String("6") ? QStringLiteral("2")
                            : digito == QLatin1String("7") ? QStringLiteral("3")
                                                           : QString();
    // For other first digits only this flag changes and SQLRegraCFOPNFE keeps its previous text,
    // so the flag must be read before the text is used.
    ExisteRegraNFE = !entrada.isEmpty();
    if (ExisteRegraNFE)
        SQLRegraCFOPNFE = QString::fromUtf8(kNaturezasEntrada) +
                          QStringLiteral("\n   AND SUBSTR(CAST(N.CODIGO_NATUREZA_OPERACAO AS varchar), 1, 1) = '%1'\n ORDER BY 1")
                              .arg(entrada);
}

// Explains a refused CFOP when its first digit does not fit the supplier's. With 6102 on the
// invoice and 1102 typed, it shows the "Fora do Estado" message and aborts. When the digits do fit
// it returns, and the caller gives its general message.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaCfopEntrada() {
    TRxMemoryData* l = RxMemoryData;
    const QString de = PrimeiroDigito(l->FieldByName(QStringLiteral("CfopDe"))->AsString());
    const QString para = PrimeiroDigito(l->FieldByName(QStringLiteral("CfopPara"))->AsString());
    const char* uso = nullptr;
    if (de == QLatin1String("5") && para != QLatin1String("1")) uso = "Dentro do Estado";
    else if (de == QLatin1String("6") && para != QLatin1String("2")) uso = "Fora do Estado";
    else if (de == QLatin1String("7") && para != QLatin1String("3")) uso = "em Exportação";
    if (!uso) return;
    MessageDlg(QStringLiteral("O CFOP informado ") + l->FieldByName(QStringLiteral("CfopPara"))->AsString() +
                   QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                                  "utilização ") +
                   QString::fromUtf8(uso) + QStringLiteral("! Por favor, verifique!"),
               mtWarning, TMsgDlgButtons() << mbOK);
    Abort();
}

// Accepts a CFOP only if it is in the list of entry codes allowed for the line. The list comes
// from the digit rule of defineRegraCFOP when that applies, and otherwise from whether the
// supplier and the company are in the same state.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCfopParaValidate(TField* Sender) {
    if (!Confere) return;
    // 1
    auto f = Abre(QStringLiteral("SELECT F.CODIGO_FORNECEDOR, F.UF FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CGC "
                                 "ORDER BY F.CODIGO_FORNECEDOR LIMIT 1"),
                  {{QStringLiteral("CGC"), CNPJEmitente}});
    // An unregistered supplier becomes code 0 and does not stop the check.
    const double fornecedor = f->IsEmpty() ? 0 : f->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    // 2
    defineRegraCFOP();
    Valores valores;
    QString lista;
    if (ExisteRegraNFE) {
        lista = SQLRegraCFOPNFE;
    } else {
        // These two parameters exist only in the statement of this branch, so they are bound only
        // here. If no state is found for the supplier or the company, the comparison is null and
        // the CASE falls to 'FE'.
        valores = {{QStringLiteral("FORNECEDOR"), fornecedor}, {QStringLiteral("EMPRESA"), CodigoEmpresa}};
        lista = QString::fromUtf8(kNaturezasEntrada) + QStringLiteral(R"(
   AND N.TIPO_NATUREZA = CASE WHEN (SELECT F.UF FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR LIMIT 1)
                                 = (SELECT E.UF FROM KALDO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA)
                              THEN 'DE' ELSE 'FE' END)");
    }
    // 3
    const QString cfop = Sender->AsString().trimmed();
    // An empty CFOP may be stored; only a filled one is looked up.
    if (cfop.isEmpty()) return;
    // Added after the branch because the outer lookup uses it with either list.
    valores.emplace_back(QStringLiteral("CFOP"), TextoParaValor(cfop, 0));
    if (!Abre(QStringLiteral("SELECT 1 FROM (") + lista + QStringLiteral(") X WHERE X.\"Código\" = :CFOP"), valores)->IsEmpty())
        return;
    // Goes first because it aborts with the more precise message; the general one below is reached
    // only when the first digits agree.
    validaCfopEntrada();
    MessageDlg(QStringLiteral("CFOP Inválido, ou não cadastrado!"), mtWarning, TMsgDlgButtons() << mbOK);
    Abort();
}

// Checks that the ICMS code is registered. While Confere is false, or for an empty code, nothing
// is checked.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    if (Abre(QStringLiteral("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA S WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
             {{QStringLiteral("CODIGO"), Sender->AsString().trimmed()}})
            ->IsEmpty())
        Recusa(QStringLiteral("ICMS inválido."), QStringLiteral("ICMS"));
}

// Both sides are brought to the same three-digit form, the column by the shared SQL expression and
// the typed code by the function, so codes of different lengths can match. Only entry situations
// (OPERACAO = 'E') count.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    if (Abre(QStringLiteral("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'E' AND ") +
                 QLatin1String(kCodigoSituacaoIpiTresDigitos) + QStringLiteral(" = :CODIGO"),
             {{QStringLiteral("CODIGO"), CodigoSituacaoIpiTresDigitos(Sender->AsString())}})
            ->IsEmpty())
        Recusa(QStringLiteral("IPI inválido."), QStringLiteral("IPI"));
}

// The one code stands for both PIS and Cofins, and is looked up among the entry situations only.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    if (Abre(QStringLiteral("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S WHERE S.OPERACAO = 'E' "
                            "AND S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO"),
             {{QStringLiteral("CODIGO"), Sender->AsString().trimmed()}})
            ->IsEmpty())
        Recusa(QStringLiteral("PIS/Cofins inválido."), QStringLiteral("PIS/Cofins"));
}

// Decides whether the rate columns of a tax can be typed in. For an NFe they are locked. For other
// documents, a tax situation of type 1 opens them, and any other type, or a code that is not
// found, sets the rates to 0 and locks them.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ColunasAliquota(const char* tabela, const QString& codigo,
                                                              std::initializer_list<const char*> campos,
                                                              std::initializer_list<TcxGridColumn*> colunas) {
    auto trava = [&](bool readOnly) {
        for (TcxGridColumn* c : colunas) c->Properties()->SetReadOnly(readOnly);
    };
    // Returns before the rates are touched, so an NFe keeps the values already in the row.
    if (TipoDocumentoXMLV2 == QLatin1String("NFe")) {
        trava(true);
        return;
    }
    // Fixed table and key names; the code is bound.
    const bool ipi = QLatin1String(tabela) == QLatin1String("SITUACAO_TRIBUTARIA_IPI");
    const QString chave = QLatin1String(tabela) == QLatin1String("SITUACAO_TRIBUTARIA") ? QStringLiteral("S.CODIGO_SITUACAO_TRIBUTARIA")
                          : ipi                                                         ? QString::fromLatin1(kCodigoSituacaoIpiTresDigitos)
                                                                                        : QStringLiteral("S.CODIGO_SITUACAO_PIS_COFINS");
    // The IPI code is put in the three-digit form that its key expression yields; the other two
    // are compared as given. The type is cast to text to be compared with "1".
    auto q = Abre(QStringLiteral("SELECT CAST(S.CODIGO_TIPO_TRIBUTACAO AS varchar) TIPO FROM KALDO_FIS.%1 S WHERE %2 = :CODIGO")
                      .arg(QLatin1String(tabela), chave),
                  {{QStringLiteral("CODIGO"), ipi ? CodigoSituacaoIpiTresDigitos(codigo) : codigo}});
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("1")) {
        trava(false);
        return;
    }
    // Zeroed before locking, since the user could no longer correct a rate left over from the
    // previous situation. It writes to the current row, which is already in edit because this runs
    // from a field's OnChange.
    for (const char* c : campos) RxMemoryData->FieldByName(QString::fromLatin1(c))->SetAsFloat(0);
    trava(true);
}

// Does not look at Confere, so the rate column follows the code even while the validations are
// off.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaChange(TField* Sender) {
    ColunasAliquota("SITUACAO_TRIBUTARIA", Sender->AsString().trimmed(), {"AliquotaIcms"}, {cxGrid1DBBandedTableViewAliqICMS});
}

// Unlike the ICMS and Cofins handlers, this one does nothing while Confere is false. It also
// repeats the validation before it touches the rate column.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaChange(TField* Sender) {
    if (!Confere) return;
    RxMemoryDataIpiParaValidate(Sender);
    ColunasAliquota("SITUACAO_TRIBUTARIA_IPI", Sender->AsString().trimmed(), {"AliquotaIPI"}, {cxGrid1DBBandedTableViewALIQIPI});
}

// One code governs two taxes, so both rates are zeroed and both columns opened or locked together.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaChange(TField* Sender) {
    ColunasAliquota("SITUACAO_TRIBUTARIA_PIS_COFINS", Sender->AsString().trimmed(), {"AliquotaCofins", "AliquotaPis"},
                    {cxGrid1DBBandedTableView1ColumnALQCOFINS, cxGrid1DBBandedTableViewAliqPIS});
}

// A new row starts with its rates at 0 instead of null, so a rate that is never filled in still
// has a number.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataNewRecord(TDataSet* DataSet) {
    for (const char* f : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
        DataSet->FieldByName(QString::fromLatin1(f))->SetAsFloat(0);
}

// Runs at each opening and once from LigaEventosGrade. A field that is not numeric is passed over.
// The format pads to two digits before the decimal sign, so 7.5 shows as 07.50 with the locale's
// separator.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataAfterOpen(TDataSet* DataSet) {
    for (const char* f : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
        if (auto* n = dynamic_cast<TNumericField*>(DataSet->FieldByName(QString::fromLatin1(f))))
            n->SetDisplayFormat(QStringLiteral(",00.00"));
}

} // namespace kaldo
