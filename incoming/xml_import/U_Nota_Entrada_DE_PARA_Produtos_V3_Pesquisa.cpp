// The mapping screen's look-ups behind the grid buttons and F3, and the checks
// of the PARA fields of a line.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Situacao_IPI_Memoria.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

using Valores = std::vector<std::pair<QString, Variant>>;

// Binds only the names the SQL really contains, so a value the statement does not use is passed
// over without an error. The other way round, a parameter missing from the list stays unset and
// nothing reports it here.
void Liga(TQuery& q, const Valores& valores) {
    for (const auto& [nome, valor] : valores)
        if (TParam* p = q.Params().FindParam(nome)) p->SetValue(valor);
}

// Returns the query already open, and the caller owns it. Several callers only ask IsEmpty on the
// temporary, which is then destroyed at the end of that statement; a caller that reads fields must
// keep the pointer.
std::unique_ptr<TQuery> Abre(const QString& sql, const Valores& valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    Liga(*q, valores);
    q->Open();
    return q;
}

// A material code of the grid as the number the tables keep (0 when none).
double Codigo(const QString& texto) {
    // The ok flag makes blank or non-numeric text a plain 0, while "0012" gives 12.
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Joins the memo's orders with line feeds, leaving out blank lines. The SQL splits the text again
// on E'\n', so the separator here and in string_to_array must stay the same: "2020/57" and
// "2020/60" become a two-element array. An empty result means no order was chosen.
QString Ordens(TMemo* memo) {
    QStringList ordens;
    for (const QString& l : memo->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    return ordens.join(QLatin1Char('\n'));
}

// The supplier's own remittance notes holding the material: issued, of a
// storage-remittance order category, to the customer that is its entity;
// %1 the columns: the search's two, or the key the validation needs.
const char* const kNotasRemessa = R"(SELECT %1
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CL.ID_ENTIDADE
 WHERE N.SITUACAO = 'I' AND C.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
                 JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = :MATERIAL))";

// Ends inside its WHERE clause, so callers append further AND conditions or just an ORDER BY. The
// "Código" alias is also used by the CFOP validation, which wraps this SELECT and filters on that
// name.
const char* const kNaturezasEntrada = R"(SELECT N.CODIGO_NATUREZA_OPERACAO "Código", N.DESCRICAO "Descrição"
  FROM KALDO_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E')";

} // namespace

// Connects the field events, the grid's search buttons, the keys and the XML query. New lines get
// their zeroed rates from a handler set here, so this must come before lines are loaded.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaPesquisas() {
    RxMemoryData->OnNewRecord = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNewRecord);
    auto campo = [&](const char* nome) { return RxMemoryData->FieldByName(QString::fromLatin1(nome)); };
    // In the VCL model OnValidate runs before the value is stored and OnChange after it. An
    // exception in the first therefore keeps a bad code out, and the second can adjust the rate
    // columns to a code that was accepted.
    campo("CfopPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCfopParaValidate);
    campo("IcmsPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaValidate);
    campo("IpiPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaValidate);
    campo("IpiPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaChange);
    campo("IcmsPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaChange);
    campo("CofinsPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange);
    campo("NotaRemessa")->OnValidate =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate);
    campo("CofinsPara")->OnValidate =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate);
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    for (const char* nome :
         {"ProdutoPara", "UnidadeMaterial", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara", "CodigoAlmoxarifado",
          "NotaRemessa"}) {
        // The button class does double duty: it shows the button, and the F3 handler recognises a
        // searchable column by it. A column added to this list also needs its search type in
        // cxGrid1ColunaButtonClick, where unlisted names fall to the warehouse search.
        auto* p = v->GetColumnByFieldName(QString::fromLatin1(nome))->SetPropertiesClass<TcxButtonEditProperties>();
        const QString f = QString::fromLatin1(nome);
        // The field name is captured by value because the closure outlives the loop and each
        // column must keep its own name.
        p->OnButtonClick = [this, f](TObject*, int) { cxGrid1ColunaButtonClick(f); };
    }
    v->GetColumnByFieldName(QStringLiteral("ReducaoIcms"))->Properties()->OnValidate =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ReducaoIcmsValidate);
    // A material typed in the grid refreshes every line's material first; the
    // typed line is then found again for the grid to write the value into.
    v->GetColumnByFieldName(QStringLiteral("ProdutoPara"))->Properties()->OnValidate =
        [this](TObject*, Variant& DisplayValue, QString&, bool&) {
            // Nothing is refreshed while Confere is off or when the typed text is blank.
            if (!Confere || VarToStr(DisplayValue).trimmed().isEmpty()) return;
            // An open edit is posted before the refresh walks the lines, and the bookmark is taken
            // after it, so it marks a stored record.
            if (RxMemoryData->State() == dsEdit || RxMemoryData->State() == dsInsert) RxMemoryData->Post();
            const TBookmark linha = RxMemoryData->GetBookmark();
            atualizaDadosMaterialLinhas();
            RxMemoryData->GotoBookmark(linha);
        };
    v->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1KeyDown);
    b_Pesquisa->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick);
    edt_CategoriaEntrada->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown);
    btnPreview->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick);
    // Created once and kept for gravaArquivoXML, which therefore works only after this method has
    // run.
    Q_GravaXML = Make<TQuery>(this, QStringLiteral("Q_GravaXML"));
    Q_GravaXML->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_GravaXML->SQL().SetText(QStringLiteral("UPDATE KALDO_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML "
                                             "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
}

// Every length is kept: a signed NF-e is far above the few thousand characters
// a text column of the old server took.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaArquivoXML(double sequencialNotaEntrada) {
    Q_GravaXML->ParamByName(QStringLiteral("ARQUIVO_XML")).SetAsString(XMLDocument1->XML().join(QLatin1Char('\n')));
    // The note's row must exist already, as this is an UPDATE: an unknown sequence matches no row
    // and stores nothing, without an error here.
    Q_GravaXML->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencialNotaEntrada);
    Q_GravaXML->ExecSQL();
    Q_GravaXML->Database()->CommitPoint();
}

// Only the search button is accepted as sender, which is why the F3 handler passes b_Pesquisa and
// not the edit it came from.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick(TObject* Sender) {
    if (Sender != b_Pesquisa) return;
    const QString escolha = abrePesquisa(
        QStringLiteral("Select sequencial_categoria_entrada \"Código\", descricao \"Descrição\" From "
                       "KALDO_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY descricao"),
        2);
    if (escolha.isEmpty()) return;
    edt_CategoriaEntrada->SetText(escolha);
    // The exit handler is called by hand so that a category picked in the search goes through the
    // same steps as one typed and left.
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_PesquisaClick(b_Pesquisa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(TObject*) {
    // The outer call yields a function that may be empty, so it is tested before being called. If
    // it is empty, the default struct should carry no http client and the test below turns that
    // into a message for the user.
    const TClienteDocumentos c = ClienteDocumentosLista() ? ClienteDocumentosLista()() : TClienteDocumentos{};
    if (!c.http)
        throw Exception(QStringLiteral("Servidor de documentos não conectado: abra a tela de Notas Entrada."));
    MostraDanfeNotaEntrada(*c.http, c.servidor, nChaveAcesso);
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::abrePesquisa(const QString& sql, int colunaPadrao,
                                                               const Valores& valores) {
    // The search form is created on first use and shared by later searches. The binding object
    // stays in scope until Open has returned, because its lambda refers to valores.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    TBindsPesquisa5 binds([&](TQuery& q) { Liga(q, valores); });
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, colunaPadrao, 3, pgWordSearch);
    // A cancelled search and a null key both come back as empty text, the one thing callers test
    // before they change anything.
    if (!v.isValid() || VarIsNull(v)) return QString();
    return VarToStr(v);
}

// Picks the entry CFOPs that fit the current line. For an NF-e the first digit of the supplier's
// CFOP decides: 5 gives codes starting with 1, 6 gives 2 and 7 gives 3, so "5102" lists the 1xxx
// codes. For other documents the states decide: "EX" gives 3, a state other than the company's
// gives 2, and the same state gives 1.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::defineRegraCFOP() {
    const QString de = RxMemoryData->FieldByName(QStringLiteral("CfopDe"))->AsString().trimmed();
    // arg replaces %1 and leaves the last % as the SQL wildcard: digit "2" turns '%1%' into '2%'.
    auto naturezas = [](const char* digito) {
        return QString::fromUtf8(kNaturezasEntrada) +
               QStringLiteral(" AND CAST(N.CODIGO_NATUREZA_OPERACAO AS varchar) LIKE '%1%' ORDER BY 1")
                   .arg(QLatin1String(digito));
    };
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        // A blank CFOP gives a null character that matches no digit, so no rule applies.
        // SQLRegraCFOPNFE then keeps its former text, which is why the flag must be tested before
        // the text is used.
        const QChar o = de.isEmpty() ? QChar() : de.at(0);
        ExisteRegraNFE = o == u'5' || o == u'6' || o == u'7';
        if (ExisteRegraNFE) SQLRegraCFOPNFE = naturezas(o == u'5' ? "1" : o == u'6' ? "2" : "3");
        return;
    }
    ExisteRegraCTE = true;
    if (UF == QLatin1String("EX")) {
        SQLRegraCFOPCTE = naturezas("3");
    } else if (UF != UfEmpresa) {
        SQLRegraCFOPCTE = naturezas("2");
    } else {
        bool excecao = false;
        // The exception table is read only when the permission is 1. A row for the company's state
        // and the entry category lifts the limit to codes starting with 1 and lists all entry
        // CFOPs.
        if (vPermiteTrasporteInterestadual == 1)
            excecao = !Abre(QStringLiteral("SELECT 1 FROM KALDO_MAT.CATEGORIA_EXCECAO_UF_CFOP C WHERE C.UF = :UF AND "
                                           "C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                            {{QStringLiteral("UF"), UfEmpresa}, {QStringLiteral("CATEGORIA"), SeqCategoriaEntrada()}})
                           ->IsEmpty();
        SQLRegraCFOPCTE = excecao ? QString::fromUtf8(kNaturezasEntrada) + QStringLiteral(" ORDER BY 1") : naturezas("1");
    }
}

// Gives the SQL of one search type and its values through valores, which is assigned and not
// appended to, so a caller adds its own values afterwards. The CFOP validation uses the same SQL
// as the CFOP search, so the check accepts just what the search offers. An unknown type returns
// empty text.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SqlPesquisaPara(int tipo, Valores& valores) {
    const double material = Codigo(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
    switch (tipo) {
    case 0:
        // With orders chosen, a material on one of them is listed once with its order and again
        // among all the active ones, since UNION ALL drops no duplicates. The user can therefore
        // still pick a material outside the orders.
        if (!Ordens(Memo_OrdemCompra).isEmpty()) {
            valores = {{QStringLiteral("ORDENS"), Ordens(Memo_OrdemCompra)}};
            // The other materials have no order (null), so they sort after the orders' items.
            return QStringLiteral(R"(SELECT I.CODIGO_MATERIAL "Código",
       CAST(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA AS varchar(15)) "Ordem Compra", M.NOME "Descrição"
  FROM KALDO_MAT.ITEM_COMPRA I JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA = ANY(string_to_array(:ORDENS, E'\n'))
   AND M.SITUACAO = 'D'
UNION ALL
SELECT M.CODIGO_MATERIAL, CAST(NULL AS varchar(15)), M.NOME FROM KALDO_MAT.MATERIAL M WHERE M.SITUACAO = 'D'
 ORDER BY 2, 1)");
        }
        return QStringLiteral(R"(SELECT M.CODIGO_MATERIAL "Código Material", M.CODIGO_PRODUTO_IMPORTACAO "Código Produto",
       M.NOME "Descrição"
  FROM KALDO_MAT.MATERIAL M WHERE M.SITUACAO = 'D' ORDER BY 1)");
    case 1: {
        // The supplier is found by the issuer's CNPJ. When several share it, the lowest code
        // decides which state is used.
        auto f = Abre(QStringLiteral("SELECT F.CODIGO_FORNECEDOR, F.UF FROM KALDO_MAT.FORNECEDOR F JOIN KALDO_VEN.ENTIDADE E "
                                     "ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE E.CPF_CNPJ = :CNPJ ORDER BY 1 LIMIT 1"),
                      {{QStringLiteral("CNPJ"), CNPJEmitente}});
        const QString ufFornecedor = f->IsEmpty() ? QString() : f->FieldByName(QStringLiteral("UF"))->AsString();
        // Must run before the flag is read, because the rule depends on the CFOP of the line that
        // is current now.
        defineRegraCFOP();
        if (ExisteRegraNFE) return SQLRegraCFOPNFE;
        bool livre = false;
        // A category exception for the recipient's state opens the whole list of entry CFOPs.
        if (vPermiteTrasporteInterestadual == 1)
            livre = !Abre(QStringLiteral("SELECT 1 FROM KALDO_MAT.CATEGORIA_EXCECAO_UF_CFOP C WHERE C.UF = :UF AND "
                                         "C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                          {{QStringLiteral("UF"), UfDestinatario}, {QStringLiteral("CATEGORIA"), SeqCategoriaEntrada()}})
                         ->IsEmpty();
        if (livre) return QString::fromUtf8(kNaturezasEntrada) + QStringLiteral(" ORDER BY 1");
        // Suppliers in the company's own state get type "DE" and others "FE". An unknown supplier
        // has a blank state and so gets "FE" as long as the company's state is filled.
        valores = {{QStringLiteral("TIPO"), ufFornecedor == UfEmpresa ? QStringLiteral("DE") : QStringLiteral("FE")}};
        return QString::fromUtf8(kNaturezasEntrada) + QStringLiteral(" AND N.TIPO_NATUREZA = :TIPO ORDER BY 1");
    }
    // The ICMS situations are listed without an operation filter, while IPI and PIS/COFINS below
    // are limited to entry situations.
    case 2:
        return QStringLiteral(R"(SELECT S.CODIGO_SITUACAO_TRIBUTARIA "Código", S.DESCRICAO "Descrição"
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA S ORDER BY 1)");
    case 3:
        return QStringLiteral(R"(SELECT S.CODIGO_SITUACAO_IPI "Código", S.DESCRICAO "Descrição"
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'E' ORDER BY 1)");
    case 4:
        return QStringLiteral(R"(SELECT S.CODIGO_SITUACAO_PIS_COFINS "Código", S.DESCRICAO "Descrição"
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S WHERE S.OPERACAO = 'E' ORDER BY 1)");
    // Offers the company's warehouses that hold a stock row for the line's material, the same
    // ESTOQUE test that validaAlmoxarifadoMaterial makes. A line without a material searches with
    // code 0.
    case 5:
        valores = {{QStringLiteral("EMPRESA"), CodigoEmpresa}, {QStringLiteral("MATERIAL"), material}};
        return QStringLiteral(R"(SELECT A.CODIGO_ALMOXARIFADO "Código", A.DESCRICAO "Descrição"
  FROM KALDO_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = :EMPRESA
   AND EXISTS (SELECT 1 FROM KALDO_MAT.ESTOQUE E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = :MATERIAL)
 ORDER BY 1)");
    case 6:
        return QStringLiteral(R"(SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social"
  FROM KALDO_MAT.FORNECEDOR F ORDER BY 1)");
    // Only units with a conversion registered for the material are offered.
    case 7:
        valores = {{QStringLiteral("MATERIAL"), material}};
        return QStringLiteral(R"(SELECT U.CODIGO_UNIDADE_MEDIDA "Código", U.DESCRICAO "Descrição"
  FROM KALDO_MAT.UNIDADE_MEDIDA U
 WHERE EXISTS (SELECT 1 FROM KALDO_MAT.CONVERSAO_UNIDADE C
                WHERE C.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :MATERIAL)
 ORDER BY 1)");
    case 8:
        // The accounts the material's group allows: its own, its list, or every consumption account.
        valores = {{QStringLiteral("MATERIAL"), material}};
        return QStringLiteral(R"(SELECT P.CODIGO_EMPENHO "Conta Contábil", P.DESCRICAO "Descrição"
  FROM KALDO_GER.EMPENHO P
  JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO
 WHERE P.ATIVO = 1
   AND GE.TIPO IN ('D', 'I')
   AND EXISTS (SELECT 1 FROM KALDO_MAT.MATERIAL M
                 JOIN KALDO_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
                WHERE M.CODIGO_MATERIAL = :MATERIAL
                  AND ((COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO = P.CODIGO_EMPENHO)
                       OR (COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO IS NULL
                           AND EXISTS (SELECT 1 FROM KALDO_MAT.GRUPO_OBJETO_EMPENHO GO
                                        WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO
                                          AND GO.CODIGO_EMPENHO = P.CODIGO_EMPENHO))
                       OR G.PERMITE_TODAS_CONTAS_CONSUMO = 1))
 ORDER BY 1)");
    case 9: {
        // The session user's active cost objects; only the account's own when it names more than one.
        TField* conta = RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoContaContabil"));
        // An account linked to no cost object or to one leaves the user's whole list; with two or
        // more links, only the linked objects remain.
        valores = {{QStringLiteral("CONTA"), conta->IsNull() ? QString() : FloatToStr(conta->AsFloat())},
                   {QStringLiteral("EMPRESA"), CodigoEmpresa}};
        // The user is the database login, compared with USERNAME without regard to case, so the
        // list depends on the connection being made as the employee.
        return QStringLiteral(R"(SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM KALDO_GER.OBJETO_CUSTO O
 WHERE COALESCE(O.ATIVO, 1) = 1
   AND EXISTS (SELECT 1 FROM KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OCF
                 JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
                WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND UPPER(F.USERNAME) = UPPER(session_user))
   AND ((SELECT COUNT(*) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
           JOIN KALDO_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL
          WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA) <= 1
        OR EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
                     JOIN KALDO_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL
                    WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA
                      AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))
 ORDER BY 1)");
    }
    case 10:
        // The remittance SQL is completed with two visible columns here, and ORDER BY 2 sorts by
        // the issue date. The validation fills the same text with the key instead.
        valores = {{QStringLiteral("FORNECEDOR"), codigo_fornecedor}, {QStringLiteral("MATERIAL"), material}};
        return QString::fromUtf8(kNotasRemessa).arg(QStringLiteral(R"(N.NOTA_SAIDA "Nota Saída", N.DATA_SAIDA "Data Saída")")) +
               QStringLiteral(" ORDER BY 2");
    default:
        return QString();
    }
}

// Without orders the material search lists code, product code and description, so it opens on
// column 3; the other searches open on column 2. Empty SQL ends here without a form being opened.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaPara(int tipo) {
    Valores valores;
    const QString sql = SqlPesquisaPara(tipo, valores);
    if (sql.isEmpty()) return QString();
    const bool semOrdens = tipo == 0 && Ordens(Memo_OrdemCompra).isEmpty();
    return abrePesquisa(sql, semOrdens ? 3 : 2, valores);
}

// Opens the search that belongs to the column and writes the choice into the current line, which
// fires the same field events as typing. For a material it goes on to decide on direct application
// and shows or hides the cost distribution.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1ColunaButtonClick(const QString& campo) {
    const bool imposto = campo == QLatin1String("CfopPara") || campo == QLatin1String("IcmsPara") ||
                         campo == QLatin1String("IpiPara") || campo == QLatin1String("CofinsPara");
    // Tax codes cannot be searched while the entry taxes are set automatically; materials, units,
    // warehouses and remittance notes still can.
    if (imposto && vImpostoEntradaAutomatico) return;
    if (RxMemoryData->IsEmpty()) return;
    const int tipo = campo == QLatin1String("ProdutoPara")       ? 0
                     : campo == QLatin1String("UnidadeMaterial") ? 7
                     : campo == QLatin1String("CfopPara")        ? 1
                     : campo == QLatin1String("IcmsPara")        ? 2
                     : campo == QLatin1String("IpiPara")         ? 3
                     : campo == QLatin1String("CofinsPara")      ? 4
                     : campo == QLatin1String("NotaRemessa")     ? 10
                                                                 : 5;
    const QString escolha = pesquisaPara(tipo);
    if (escolha.isEmpty()) return;
    TRxMemoryData* l = RxMemoryData;
    // A field can be written only in edit or insert, so an idle line is opened first and an open
    // one is left as it is.
    if (l->State() != dsEdit && l->State() != dsInsert) l->Edit();
    l->FieldByName(campo)->SetAsString(escolha);
    // The material's handler posts the line as it resolves it.
    if (l->State() == dsBrowse) l->Edit();
    // A chosen warehouse leaves the line in edit, while the other non-material choices are posted
    // at once. What follows is for materials only.
    if (tipo == 5) return;
    if (tipo != 0) {
        l->Post();
        return;
    }
    const double material = Codigo(escolha);
    auto m = Abre(QStringLiteral("SELECT COALESCE(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA FROM KALDO_MAT.MATERIAL M "
                                 "WHERE M.CODIGO_MATERIAL = :MATERIAL"),
                  {{QStringLiteral("MATERIAL"), material}});
    // A material that is not found counts as not of direct application.
    int direta = m->IsEmpty() ? 0 : m->FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger();
    const QString ordens = Ordens(Memo_OrdemCompra);
    // A material that is not direct by its own record still becomes so when one of the chosen
    // orders, from this supplier, has it as an item and its process has a request of type 2.
    // Without orders the material's own flag stands.
    if (direta == 0 && !ordens.isEmpty())
        direta = Abre(QStringLiteral(R"(SELECT 1 FROM KALDO_MAT.ORDEM_COMPRA O
  JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = O.ANO_PROCESSO AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND S.TIPO = 2
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = ANY(string_to_array(:ORDENS, E'\n'))
   AND O.CODIGO_FORNECEDOR = :FORNECEDOR
   AND EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_COMPRA I
                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                  AND I.CODIGO_MATERIAL = :MATERIAL))"),
                      {{QStringLiteral("ORDENS"), ordens},
                       {QStringLiteral("FORNECEDOR"), codFornec},
                       {QStringLiteral("MATERIAL"), material}})
                         ->IsEmpty()
                     ? 0
                     : 1;
    l->FieldByName(QStringLiteral("AplicacaoDireta"))->SetAsInteger(direta);
    // The cost split is generated from the orders, so a direct material without orders just gets
    // the distribution panel shown, with whatever rows it already has.
    if (direta == 1 && !ordens.isEmpty()) geraRateioCustoMaterial(material);
    grpDistribuicao->SetVisible(direta == 1);
    // The old filter is switched off before the new one is set. It stays off for a material
    // without direct application, whose panel is hidden.
    RxMDistribuicaoCusto->SetFiltered(false);
    if (direta == 1) {
        // The choice is captured by value because the filter goes on running after this method has
        // returned. It compares text, so the rows must hold the material code written exactly as
        // the search returned it.
        RxMDistribuicaoCusto->OnFilterRecord = [escolha](TDataSet* d, bool& aceita) {
            aceita = d->FieldByName(QStringLiteral("ProdutoPara"))->AsString() == escolha;
        };
        RxMDistribuicaoCusto->SetFiltered(true);
    }
}

// F3 does the work of the column's button, but only for an NF-e whose taxes are not automatic. A
// focused column without a button editor is ignored.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3 || TipoDocumentoXML != QLatin1String("NFe") || vImpostoEntradaAutomatico) return;
    TcxGridColumn* c = cxGrid1DBBandedTableView1->Controller()->FocusedColumn();
    if (!c || !c->PropertiesAs<TcxButtonEditProperties>()) return;
    cxGrid1ColunaButtonClick(c->DataBinding()->FieldName());
}

// A warehouse is allowed when a stock row exists for that pair of codes. Blank or non-numeric text
// is looked up as 0. The caller gets false after the user has been told, so it must not treat a
// return as acceptance.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaAlmoxarifadoMaterial(const QString& almoxarifado,
                                                                          const QString& material) {
    if (!Abre(QStringLiteral("SELECT 1 FROM KALDO_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND "
                             "E.CODIGO_MATERIAL = :MATERIAL"),
              {{QStringLiteral("ALMOXARIFADO"), Codigo(almoxarifado)}, {QStringLiteral("MATERIAL"), Codigo(material)}})
             ->IsEmpty())
        return true;
    const QString texto = QStringLiteral("ATENÇÃO: O almoxarifado ") + almoxarifado +
                          QStringLiteral(" não está permitido para o material/produto ") + material + QStringLiteral("!") +
                          QStringLiteral("\n") +
                          QStringLiteral("Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    // Called before the dialog, so if it throws, no message box is left waiting for an answer.
    RecusaSemUsuario(texto);
    MessageDlg(texto, mtInformation, TMsgDlgButtons() << mbOK);
    return false;
}

// A new line starts with its rates at 0 and not null, so later comparisons and products have a
// number to work on.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNewRecord(TDataSet* DataSet) {
    for (const char* f : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
        DataSet->FieldByName(QString::fromLatin1(f))->SetAsFloat(0);
}

// The search's own SQL is wrapped as a subquery and filtered by the typed code, so the rules for
// states and categories are applied in one place. A blank code is accepted.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCfopParaValidate(TField* Sender) {
    if (!Confere) return;
    Valores valores;
    const QString sql = SqlPesquisaPara(1, valores);
    // Added after SqlPesquisaPara because that call assigns the list and would wipe out an earlier
    // entry.
    valores.emplace_back(QStringLiteral("CFOP"), Codigo(Sender->AsString()));
    auto q = Abre(QStringLiteral("SELECT 1 FROM (") + sql + QStringLiteral(") X WHERE X.\"Código\" = :CFOP"), valores);
    if (!q->IsEmpty() || Sender->AsString().trimmed().isEmpty()) return;
    // Gets the chance to raise a message of its own first; if it returns, the general one below
    // still rejects the code.
    validaCFOPEntrada();
    throw Exception(QStringLiteral("CFOP Inválido, ou não cadastrado!"));
}

// A blank code passes. Otherwise the trimmed text is looked up as typed, with its leading zeros
// kept.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    if (Abre(QStringLiteral("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA S WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
             {{QStringLiteral("CODIGO"), Sender->AsString().trimmed()}})
            ->IsEmpty())
        throw Exception(QStringLiteral("ICMS inválido."));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    // The column goes through the SQL expression and the typed text through the function, so both
    // sides are compared in one form. The two must be changed together, here and in the OnChange
    // handler below.
    if (Abre(QStringLiteral("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'E' AND ") +
                 QLatin1String(kCodigoSituacaoIpiTresDigitos) + QStringLiteral(" = :CODIGO"),
             {{QStringLiteral("CODIGO"), CodigoSituacaoIpiTresDigitos(Sender->AsString())}})
            ->IsEmpty())
        throw Exception(QStringLiteral("IPI inválido."));
}

// Sets the IPI rate column to suit the accepted code. An NF-e locks it and keeps its rate; another
// document unlocks it for a type 1 situation, and otherwise sets the rate to 0 and locks it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaChange(TField* Sender) {
    if (!Confere) return;
    const QString codigo = Sender->AsString().trimmed();
    auto q = Abre(QStringLiteral("SELECT CAST(S.CODIGO_TIPO_TRIBUTACAO AS varchar) TIPO FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI S "
                                 "WHERE S.OPERACAO = 'E' AND ") +
                      QLatin1String(kCodigoSituacaoIpiTresDigitos) + QStringLiteral(" = :CODIGO"),
                  {{QStringLiteral("CODIGO"), CodigoSituacaoIpiTresDigitos(codigo)}});
    // A blank code also finds no row but is allowed; it then takes the untaxed path, with the rate
    // at 0 unless the document is an NF-e.
    if (q->IsEmpty() && !codigo.isEmpty()) throw Exception(QStringLiteral("IPI inválido."));
    TcxCustomEditProperties* aliquota = cxGrid1DBBandedTableViewALIQIPI->Properties();
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        aliquota->SetReadOnly(true);
    } else if (q->IsEmpty() || q->FieldByName(QStringLiteral("TIPO"))->AsString() != QLatin1String("1")) {
        RxMemoryData->FieldByName(QStringLiteral("AliquotaIPI"))->SetAsFloat(0);
        aliquota->SetReadOnly(true);
    } else {
        aliquota->SetReadOnly(false);
    }
}

// The rate columns of a situation just chosen: an NF-e keeps its XML's rates; a
// CT-e types them only for a taxed situation (type 1), else they go to 0.
// Runs during the load too.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ColunasAliquotaSituacao(const QString& sql, const QString& codigo,
                                                                      std::initializer_list<const char*> aliquotas,
                                                                      std::initializer_list<TcxGridColumn*> colunas) {
    auto trava = [&](bool readOnly) {
        for (TcxGridColumn* c : colunas) c->Properties()->SetReadOnly(readOnly);
    };
    // Returns before the query, so an NF-e's rates are never zeroed here whatever situation is
    // chosen.
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        trava(true);
        return;
    }
    // A code that finds no row, a blank one included, is treated like an untaxed situation.
    auto q = Abre(sql, {{QStringLiteral("CODIGO"), codigo}});
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("1")) {
        trava(false);
        return;
    }
    for (const char* a : aliquotas) RxMemoryData->FieldByName(QString::fromLatin1(a))->SetAsFloat(0);
    trava(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaChange(TField* Sender) {
    ColunasAliquotaSituacao(QStringLiteral("SELECT CAST(S.CODIGO_TIPO_TRIBUTACAO AS varchar) TIPO FROM KALDO_FIS.SITUACAO_TRIBUTARIA S "
                                           "WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
                            Sender->AsString().trimmed(), {"AliquotaIcms"}, {cxGrid1DBBandedTableViewAliqICMS});
}

// One situation governs both taxes, so the two rates and their columns are handled together. The
// unlocking at the end must stay after the call, which may have just locked those columns.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange(TField* Sender) {
    ColunasAliquotaSituacao(QStringLiteral("SELECT CAST(S.CODIGO_TIPO_TRIBUTACAO AS varchar) TIPO FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S "
                                           "WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO"),
                            Sender->AsString().trimmed(), {"AliquotaCofins", "AliquotaPis"},
                            {cxGrid1DBBandedTableView1ColumnALQCOFINS, cxGrid1DBBandedTableViewAliqPIS});
    // The category's mapping with default rates leaves them to the user.
    if (permiteAlterarAliqPISCOFINS)
        for (TcxGridColumn* c : {cxGrid1DBBandedTableView1ColumnALQCOFINS, cxGrid1DBBandedTableViewAliqPIS})
            c->Properties()->SetReadOnly(false);
}

// Checks the code and fills the PIS and COFINS rates from the company's record. Type 1 takes the
// non-cumulative rate, or the cumulative one when that is null; other types give 0. With a PIS
// rate of 1.65, a net value of 200 and no base yet, the line gets rate 1.65 and base 200.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate(TField* Sender) {
    if (!Confere) return;
    const QString codigo = Sender->AsString().trimmed();
    // The LEFT JOIN keeps a valid situation even when the company has no row. Its rates are then
    // null for type 1, and the loop below leaves the line's own rates alone.
    auto q = Abre(QStringLiteral(R"(SELECT CASE WHEN S.CODIGO_TIPO_TRIBUTACAO = 1
            THEN COALESCE(E.ALIQ_PIS_NAO_CUMULATIVO, E.ALIQ_PIS_CUMULATIVO) ELSE 0 END ALIQ_PIS,
       CASE WHEN S.CODIGO_TIPO_TRIBUTACAO = 1
            THEN COALESCE(E.ALIQ_COFINS_NAO_CUMULATIVO, E.ALIQ_COFINS_CUMULATIVO) ELSE 0 END ALIQ_COFINS
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
  LEFT JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :EMPRESA
 WHERE S.OPERACAO = 'E' AND S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO)"),
                  {{QStringLiteral("EMPRESA"), CodigoEmpresa}, {QStringLiteral("CODIGO"), codigo}});
    // No row means either a wrong code, which is rejected, or a blank one, which is accepted and
    // leaves the line's rates and bases as they were.
    if (q->IsEmpty()) {
        if (!codigo.isEmpty()) throw Exception(QStringLiteral("PIS/Cofins inválido."));
        return;
    }
    TRxMemoryData* l = RxMemoryData;
    const double liquido = l->FieldByName(QStringLiteral("ProdutoValorLiquido"))->AsFloat();
    // Each entry ties a result column to the line's rate and base fields, so both taxes follow the
    // same steps.
    for (const auto& [coluna, aliquota, base] :
         {std::tuple{"ALIQ_PIS", "AliquotaPis", "BaseCalculoPIS"}, {"ALIQ_COFINS", "AliquotaCofins", "BaseCalculoCofins"}}) {
        TField* f = q->FieldByName(QString::fromLatin1(coluna));
        if (f->IsNull()) continue;
        l->FieldByName(QString::fromLatin1(aliquota))->SetAsFloat(f->AsFloat());
        TField* b = l->FieldByName(QString::fromLatin1(base));
        // A base is filled in only when the line has none and the rate is above 0, so one that is
        // already there is not overwritten.
        if (b->AsFloat() == 0 && f->AsFloat() > 0) b->SetAsFloat(liquido);
    }
}

// Keeps SequencialNotaSaida in step with the note number typed: the user sees the number, and the
// key is stored beside it. Clearing the number clears the key.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate(TField* Sender) {
    if (!Confere) return;
    TField* saida = RxMemoryData->FieldByName(QStringLiteral("SequencialNotaSaida"));
    if (Sender->AsString().trimmed().isEmpty()) {
        saida->Clear();
        return;
    }
    // Uses the conditions of the search, so only notes it could list are accepted. If the number
    // occurs more than once, the one with the earliest issue date is taken. Text that is not a
    // number is looked up as 0.
    auto q = Abre(QString::fromUtf8(kNotasRemessa).arg(QStringLiteral("N.SEQUENCIAL_NOTA_SAIDA")) +
                      QStringLiteral(" AND N.NOTA_SAIDA = :NOTA ORDER BY N.DATA_SAIDA LIMIT 1"),
                  {{QStringLiteral("FORNECEDOR"), codigo_fornecedor},
                   {QStringLiteral("MATERIAL"), Codigo(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString())},
                   {QStringLiteral("NOTA"), Codigo(Sender->AsString())}});
    if (q->IsEmpty()) {
        // Cleared before the exception, so a rejected number does not leave the key of an earlier
        // note on the line.
        saida->Clear();
        throw Exception(QStringLiteral("Nota Remessa inválido ou não localizada."));
    }
    saida->SetAsFloat(q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
}

// A reduction may be given only with ICMS "020" or "070", compared as exact text, so 10 with "000"
// is refused. A blank reduction passes whatever the ICMS is.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ReducaoIcmsValidate(TObject*, Variant& DisplayValue, QString&,
                                                                   bool& Error) {
    if (!DisplayValue.isValid() || VarIsNull(DisplayValue) || VarToStr(DisplayValue).trimmed().isEmpty()) return;
    const QString icms = RxMemoryData->FieldByName(QStringLiteral("IcmsPara"))->AsString().trimmed();
    if (icms == QLatin1String("020") || icms == QLatin1String("070")) return;
    const QString texto =
        QStringLiteral("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    // The value is blanked and the focus moved to the ICMS column before the message, so the user
    // returns to the field that decides whether a reduction is allowed.
    DisplayValue = Variant();
    Error = true;
    cxGrid1DBBandedTableView1->Controller()->SetFocusedColumn(cxGrid1DBBandedTableView1IcmsPara);
    RecusaSemUsuario(texto);
    MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
    // In the VCL, Abort raises a silent exception: it stops the edit here without a second message
    // after the dialog.
    Abort();
}

} // namespace kaldo
