/*
 * Writes an imported incoming note to the database: its header, related documents, cost splits,
 * delivered purchase orders and payable titles, along with the mappings remembered for the next
 * import. Statements are built by Comando or on a local TQuery against "Data_Base" with bound
 * values, and run at once or queued in a TStatementBatch. No function here begins or commits a
 * transaction, so grouping the steps is up to the caller. The header has to be saved before the
 * titles, because GravaTituloPagarNota reads the index back from the note's row. The Situacao
 * look-ups only read and give the tax situation's type for a code.
 */
#include "incoming/xml_import/U_Nota_Importada_Gravacao.h"

#include "incoming/xml_import/U_Situacao_IPI_Memoria.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

#include <QByteArray>
#include <QDate>

#include <cfenv>
#include <cmath>
#include <memory>
#include <set>

namespace kaldo {

using namespace vcl;

namespace {

// Gives a query with its text set but neither bound nor run. Callers bind the parameters and then
// use Open for a SELECT, including one that merely calls a server function, or ExecSQL for a
// write.
std::unique_ptr<TQuery> Comando(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// The columns given as literals are the same for every imported note: the ICMS totals and the IPI
// base start at 0, IMPORTADA is 1 and CODIGO_INDICE is 1, which the payable titles later copy.
// SENHA is drawn from its sequence inside the statement. Each city sub-select uses MIN, so it
// yields one value even if several cities share a code, and null when none matches.
const char* const kSqlInsereNotaEntrada = R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,
   DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA, BASE_ICMS,
   ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI,
   FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,
   ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS,
   PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA,
   VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO,
   CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
   :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS,
   nextval('KALDO_MAT.SQ_SENHA_NOTA'), 'N', 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, 0, 0, :FRETE, 'A', 0,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :ESPECIE_VOLUMES, :DATA_LIVRO,
   :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0, :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0,
   :ID_MODELO_DOCUMENTO_EFD, NULL, 1, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO,
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_ORIGEM AS numeric)),
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_DESTINO AS numeric)),
   :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA))";

// A memory of the category: the value of an origin code, updated or added.
void Memoriza(const char* tabela, const char* chave, const char* colunaDe, const char* colunaPara, double categoria,
              const Variant& de, const Variant& para, bool escreve) {
    // Table and column names are put into the SQL text and must come from literals in the code, as
    // in MemorizaDeParaCategoria; the category and the two codes are bound.
    const QString t = QString::fromLatin1(tabela), cDe = QString::fromLatin1(colunaDe),
                  cPara = QString::fromLatin1(colunaPara);
    auto busca = Comando(QStringLiteral("SELECT 1 FROM %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %2 = :DE").arg(t, cDe));
    busca->ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    busca->ParamByName(QStringLiteral("DE")).SetValue(de);
    busca->Open();
    if (!escreve) return;
    // A row found is updated by category and origin code, otherwise one is inserted. `chave` packs
    // two names as "key column|sequence": from
    // "ID_DEPARA_ST|KALDO_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA", section 0 fills %4 and section 1
    // fills the nextval of %5.
    auto grava = Comando(
        !busca->IsEmpty()
            ? QStringLiteral("UPDATE %1 SET %3 = :PARA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %2 = :DE").arg(t, cDe, cPara)
            : QStringLiteral("INSERT INTO %1 (%4, SEQUENCIAL_CATEGORIA_ENTRADA, %2, %3) VALUES (nextval('%5'), :CATEGORIA, :DE, :PARA)")
                  .arg(t, cDe, cPara, QString::fromLatin1(chave).section(QLatin1Char('|'), 0, 0),
                       QString::fromLatin1(chave).section(QLatin1Char('|'), 1, 1)));
    grava->ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    grava->ParamByName(QStringLiteral("DE")).SetValue(de);
    grava->ParamByName(QStringLiteral("PARA")).SetValue(para);
    grava->ExecSQL();
}

// Shared look-up behind the three tax situation functions. Fields are read by position, so the
// statement must select the tribution type first and the flag second. Both booleans read that same
// second column, so a caller sets at most one of them, and none when the statement selects a
// single column. An unknown code returns the result as it was default-made, with Encontrada not
// set.
TSituacaoEntrada Situacao(const char* sql, const QString& codigo, bool temSubstituicao, bool temAliquotaZero) {
    auto q = Comando(QString::fromUtf8(sql));
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q->Open();
    TSituacaoEntrada s;
    if (q->IsEmpty()) return s;
    s.Encontrada = true;
    s.Tipo = q->Fields().Fields(0)->AsInteger();
    if (temSubstituicao) s.Substituicao = q->Fields().Fields(1)->AsInteger();
    if (temAliquotaZero) s.AliquotaZero = q->Fields().Fields(1)->AsInteger();
    return s;
}

// Rounds to cents with halves going to the even digit: 0.125 becomes 12.5, then 12, giving 0.12,
// while 0.375 becomes 37.5, then 38, giving 0.38. nearbyint follows the current rounding mode, so
// the mode is forced for the call and then put back for the rest of the program.
double Par(double v) {
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100.0) / 100.0;
    std::fesetround(modo);
    return r;
}

// The company is part of the search, so a note with the same key that belongs to another company
// is not taken as the related one.
const char* const kSqlBuscaNfe = R"(SELECT n.id_nota_fiscal, n.tipo_documento, n.sequencial_nota, n.especie, n.serie,
       n.numero_documento, n.data_emissao, n.chave_acesso
  FROM KALDO_NFE.NOTA_FISCAL n
 WHERE n.chave_acesso = :chave_acesso
   AND n.codigo_empresa = :codigo_empresa)";

// Finds producer notes that have no access key by day, species, number and series. The text ends
// inside its WHERE clause because the caller may append one more condition on the total. A null
// date matches no row.
const char* const kSqlBuscaNFP = R"(SELECT n.id_nota_fiscal_produtor
  FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR n
 WHERE date_trunc('day', n.data_emissao) = :data_emissao
   AND n.especie = :especie
   AND n.numero_nota_fiscal_produtor = :numero_doc
   AND n.serie = :serie
   AND n.chave_acesso IS NULL)";

const char* const kSqlInsereDocumento = R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO,
   ID_NOTA_FISCAL_PRODUTOR, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO)
VALUES
  (nextval('KALDO_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS'), :SEQUENCIAL_NOTA_ENTRADA, :NOTA_ENTRADA_RELACIONADA,
   :NOTA_SAIDA_RELACIONADA, :CHAVE_ACESSO, :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :MODELO, :NUMERO_DOCUMENTO, :SERIE,
   CAST(:DATA_EMISSAO AS timestamp)))";

// A related document's "dd/mm/yyyy" as a date to bind; Null when it is none.
Variant DataDocumento(const QString& texto) {
    // The text must be a real calendar date in this form: "31/02/2024" gives Null. The time is set
    // to midnight, which is what date_trunc('day', ...) in kSqlBuscaNFP is compared with.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Variant(QDateTime(d, QTime(0, 0))) : Variant();
}

} // namespace

// Reads an amount written with a decimal point, as XML has it. The point is changed to a comma, so
// StrToFloat must be working with the comma as decimal separator: "1234.56" is read as "1234,56".
// Blank text counts as 0. Thousands separators are not expected, and text that is no number raises
// the conversion error.
double MontanteXML(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    QString t = texto.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return StrToFloat(t);
}

// Pads to at least three characters: "49" becomes "049" and an empty text "000". Longer codes are
// returned unchanged, not cut.
QString ZerosEsquerda3(QString t) {
    while (t.size() < 3) t.prepend(QLatin1Char('0'));
    return t;
}

// Each part is rounded to cents before the sum, not the sum itself. With a value of 10, expenses
// of 0.004 and freight of 0.004, both extras round to 0 and the base is 10.00, whereas rounding
// the total of 10.008 would give 10.01.
double BaseArredondadaItem(double valor, double desconto, double despesas, double frete) {
    return Par(valor) - Par(desconto) + Par(despesas) + Par(frete);
}

// Inserts the note's header row under the number the caller already drew in c.Nota. Amounts that
// arrive as XML text pass through MontanteXML, so a malformed one raises an error before the
// insert runs.
void GravaCabecalhoNotaImportada(const TCabecalhoNotaImportada& c) {
    // The model is searched with Especie exactly as received, before it is turned into the stored
    // species, so the row is found only when Especie holds a model code.
    auto modelo = Comando(QStringLiteral("SELECT M.* FROM KALDO_FIS.MODELO_DOCUMENTO_EFD M WHERE M.CODIGO = :codigo"));
    modelo->ParamByName(QStringLiteral("codigo")).SetAsString(c.Especie);
    modelo->Open();
    const double idModelo = modelo->IsEmpty() ? 0 : modelo->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD"))->AsFloat();
    const QString codigoModelo = modelo->IsEmpty() ? QString() : modelo->FieldByName(QStringLiteral("CODIGO"))->AsString();

    auto q = Comando(QString::fromUtf8(kSqlInsereNotaEntrada));
    // Short access to the insert's parameters. It returns a reference, so setting the result sets
    // the query's own parameter.
    auto p = [&](const char* nome) -> TParam& { return q->ParamByName(QString::fromLatin1(nome)); };
    p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(c.Nota);
    // A note has either a supplier or a customer: a return carries the customer, any other note
    // the supplier, and the opposite column is saved as null.
    if (!c.Devolucao) {
        p("CODIGO_FORNECEDOR").SetAsFloat(c.CodigoFornecedor);
        p("CODIGO_CLIENTE").Clear();
    } else {
        p("CODIGO_FORNECEDOR").Clear();
        p("CODIGO_CLIENTE").SetAsFloat(c.CodigoCliente);
    }
    p("CODIGO_EMPRESA").SetAsFloat(c.CodigoEmpresa);
    p("NOTA_ENTRADA").SetAsString(c.NumeroNota);
    p("SERIE").SetAsString(c.Serie);
    // The stored species has three values: "55" or "NFe" gives NFe, "57" or "CTe" gives CTe, and
    // anything else, such as "06", gives NF.
    p("ESPECIE").SetAsString(c.Especie == QLatin1String("55") || c.Especie == QLatin1String("NFe")   ? QStringLiteral("NFe")
                             : c.Especie == QLatin1String("57") || c.Especie == QLatin1String("CTe") ? QStringLiteral("CTe")
                                                                                                      : QStringLiteral("NF"));
    p("DATA_EMISSAO").SetAsDate(DateOf(c.DataEmissao));
    p("DATA_ENTRADA").SetAsDateTime(c.DataEntrada);
    p("DESPESAS_ACESSORIAS").SetAsFloat(MontanteXML(c.DespesasAcessorias));
    p("VALOR_TOTAL").SetAsFloat(MontanteXML(c.ValorTotal));
    p("DESCONTOS").SetAsFloat(MontanteXML(c.Descontos));
    p("TOTAL_PRODUTOS").SetAsFloat(c.TotalProdutos);
    p("VALOR_IPI").SetAsFloat(MontanteXML(c.ValorIPI));
    p("FRETE").SetAsFloat(MontanteXML(c.Frete));
    p("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(c.Categoria);
    p("USUARIO").SetAsString(UsuarioAtual());
    p("TIPO_FRETE").SetAsString(c.TipoFrete);
    p("PESO_BRUTO").SetAsFloat(MontanteXML(c.PesoBruto));
    p("PESO_LIQUIDO").SetAsFloat(MontanteXML(c.PesoLiquido));
    p("ESPECIE_VOLUMES").SetAsString(c.EspecieVolumes);
    // The book date is the entry date without its time, while DATA_ENTRADA above keeps the time.
    p("DATA_LIVRO").SetAsDate(DateOf(c.DataEntrada));
    p("SUBSTITUICAO_ICMS").SetAsFloat(MontanteXML(c.SubstituicaoICMS));
    p("UF").SetAsString(c.UF);
    p("VALOR_SERVICO").SetAsFloat(c.ValorServico);
    p("PLACA_VEICULO").SetAsString(c.Placa);
    // In an NF-e file the Id attribute is the access key with "NFe" in front; the column holds the
    // key without it.
    p("CHAVE_ACESSO_NFE").SetAsString(QString(c.ChaveAcesso).remove(QStringLiteral("NFe")));
    p("UF_PLACA").SetAsString(c.UFPlaca);
    // For an unknown model the caller chooses what is saved: null when ModeloDesconhecidoVazio is
    // set, otherwise 0.
    if (modelo->IsEmpty() && c.ModeloDesconhecidoVazio)
        p("ID_MODELO_DOCUMENTO_EFD").Clear();
    else
        p("ID_MODELO_DOCUMENTO_EFD").SetAsFloat(idModelo);
    // Connection type and tension group are saved just for these three model codes, and they come
    // from the current row of the materials parameters. If that dataset is absent, closed or
    // empty, both are null, as for other models.
    const bool energia = codigoModelo == QLatin1String("06") || codigoModelo == QLatin1String("28") ||
                         codigoModelo == QLatin1String("29");
    TDataSet* pm = c.ParametrosMateriais;
    if (energia && pm && pm->Active() && !pm->IsEmpty()) {
        p("CODIGO_TIPO_LIGACAO").SetValue(pm->FieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO"))->Value());
        p("CODIGO_GRUPO_TENSAO").SetValue(pm->FieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO"))->Value());
    } else {
        p("CODIGO_TIPO_LIGACAO").Clear();
        p("CODIGO_GRUPO_TENSAO").Clear();
    }
    // A code that is no number finds no city.
    auto municipio = [](const QString& t) {
        bool ok = false;
        t.trimmed().toLongLong(&ok);
        return ok ? t.trimmed() : QString();
    };
    p("MUNICIPIO_ORIGEM").SetAsString(municipio(c.MunicipioOrigem));
    p("MUNICIPIO_DESTINO").SetAsString(municipio(c.MunicipioDestino));
    // Ids below 1 stand for no transport mode and are saved as null.
    if (c.IdModalidadeTransporte >= 1)
        p("ID_MODALIDADE_TRANSPORTE").SetAsFloat(c.IdModalidadeTransporte);
    else
        p("ID_MODALIDADE_TRANSPORTE").Clear();
    // The contract and the instalment date are passed as variants, so a null in the header stays
    // null in the row.
    p("ID_CONTRATO").SetValue(c.IdContrato);
    p("VENCIMENTO_PARCELA").SetValue(c.VencimentoParcela);
    q->ExecSQL();
}

namespace {

// Prepares, without running it, the search for a material's link to the supplier. By CNPJ it
// covers all supplier records with that CGC and sorts by sequence, so the oldest number comes
// first; otherwise it looks at one supplier code. The material's text is also read differently: by
// CNPJ it is converted here, by code the server reduces it with SO_NUMERO.
std::unique_ptr<TQuery> BuscaMaterialFornecedor(const TFornecedorMemoria& f, const QString& produtoPara) {
    auto busca = Comando(f.PorCnpj ? QStringLiteral(R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_MATERIAL_FORNECEDOR,
       MF.SEQUENCIAL_MATERIAL_FORNECEDOR
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CGC)
   AND MF.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY MF.SEQUENCIAL_MATERIAL_FORNECEDOR)")
                                   : QStringLiteral(R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_MATERIAL_FORNECEDOR,
       MF.SEQUENCIAL_MATERIAL_FORNECEDOR
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL = CAST(KALDO.SO_NUMERO(:CODIGO_MATERIAL) AS numeric))"));
    if (f.PorCnpj) {
        busca->ParamByName(QStringLiteral("CGC")).SetAsString(f.Cnpj);
        busca->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(produtoPara, 0));
    } else {
        busca->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(f.CodigoFornecedor);
        busca->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsString(produtoPara);
    }
    return busca;
}

// Prepares the write that follows a search, or returns null when the stored supplier code already
// equals produtoDe and nothing has to change. A row found is updated by its own sequence number,
// so the link stays with the supplier record it was found under.
std::unique_ptr<TQuery> GravacaoMaterialFornecedor(const TFornecedorMemoria& f, const QString& produtoPara,
                                                   const QString& produtoDe, const QString& descricao, bool achado,
                                                   const QString& codigoAchado, double sequencialAchado) {
    std::unique_ptr<TQuery> grava;
    if (achado) {
        if (codigoAchado == produtoDe) return nullptr;
        grava = Comando(QStringLiteral("UPDATE KALDO_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = "
                                       "COALESCE(KALDO.SO_NUMERO(CAST(:CODIGO_MATERIAL AS text)), '') "
                                       "WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :SEQUENCIAL_MATERIAL_FORNECEDOR"));
        // In this statement CODIGO_MATERIAL carries the supplier's code for the item, not the
        // company's material.
        grava->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsString(produtoDe);
        grava->ParamByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR")).SetAsFloat(sequencialAchado);
    } else {
        // A code without digits (a CT-e's freight line has none) is kept empty.
        grava = Comando(QStringLiteral(R"(INSERT INTO KALDO_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_MATERIAL_FORNECEDOR,
   CODIGO_UNIDADE_MEDIDA)
SELECT nextval('KALDO_MAT.SQ_MATERIAL_FORNECEDOR'), :CODIGO_FORNECEDOR, M.CODIGO_MATERIAL, :DESCRICAO,
       COALESCE(KALDO.SO_NUMERO(CAST(:CODIGO_MATERIAL_FORNECEDOR AS text)), ''), M.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)"));
        // A new link is made for CodigoFornecedor even when the search went by CNPJ, so the caller
        // has to fill both. The row is selected from MATERIAL, which supplies the unit of measure;
        // a material code that does not exist there inserts nothing and raises no error.
        grava->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(f.CodigoFornecedor);
        grava->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(produtoPara, 0));
        grava->ParamByName(QStringLiteral("DESCRICAO")).SetAsString(descricao);
        grava->ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(produtoDe);
    }
    return grava;
}

} // namespace

// Handles one line: search, then update or insert. It reads the first row found, so with several
// links the search's order decides which one is updated.
void MemorizaMaterialFornecedor(const TFornecedorMemoria& f, const QString& produtoPara, const QString& produtoDe,
                                const QString& descricao) {
    auto busca = BuscaMaterialFornecedor(f, produtoPara);
    busca->Open();
    const bool achado = !busca->IsEmpty();
    auto grava = GravacaoMaterialFornecedor(
        f, produtoPara, produtoDe, descricao, achado,
        achado ? busca->FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))->AsString() : QString(),
        achado ? busca->FieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))->AsFloat() : 0);
    // There is no query to run when the supplier's code is already the stored one.
    if (grava) grava->ExecSQL();
}

// Does for many lines what MemorizaMaterialFornecedor does for one, with one batch of searches and
// one of writes instead of up to two statements sent per line. That holds only while no material
// repeats, because the searches all run before the first write.
void MemorizaMateriaisFornecedor(const TFornecedorMemoria& f, const std::vector<TMaterialMemoria>& linhas) {
    std::set<double> materiais;
    bool repetido = false;
    // The key is converted the way the matching search converts it, so two spellings that reach
    // the same material count as a repeat. insert(...).second is false when the number is already
    // in the set.
    for (const TMaterialMemoria& x : linhas)
        repetido = repetido || !materiais.insert(f.PorCnpj ? TextoParaValor(x.ProdutoPara, 0) : SoNumeros(x.ProdutoPara).toDouble()).second;
    if (repetido) {
        // A material on two lines sees the first line's memory: one by one.
        for (const TMaterialMemoria& x : linhas) MemorizaMaterialFornecedor(f, x.ProdutoPara, x.ProdutoDe, x.Descricao);
        return;
    }
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // The searches must have run before the writes can be prepared, since each write depends on
    // whether its line was found.
    TStatementBatch buscas(db), gravacoes(db);
    for (const TMaterialMemoria& x : linhas) BuscaMaterialFornecedor(f, x.ProdutoPara)->ExecSQLIn(buscas);
    buscas.Run();
    for (size_t i = 0; i < linhas.size(); ++i) {
        // One search was queued per line and in the same order, so the line's index is also its
        // result's index. The write batch may be shorter, as unchanged lines add nothing to it.
        const int r = static_cast<int>(i);
        const bool achado = buscas.RecordCount(r) > 0;
        auto grava = GravacaoMaterialFornecedor(
            f, linhas[i].ProdutoPara, linhas[i].ProdutoDe, linhas[i].Descricao, achado,
            achado ? buscas.Text(r, 0, QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")) : QString(),
            achado ? buscas.Text(r, 0, QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR")).toDouble() : 0);
        if (grava) grava->ExecSQLIn(gravacoes);
    }
    gravacoes.Run();
}

// Compares the texts as typed, without trimming or padding. "49" and "049" therefore count as
// different here, although MemorizaDeParaCategoria would save the same IPI code for both.
bool MesmaMemoriaDePara(const TMemoriaDePara& a, const TMemoriaDePara& b) {
    return a.CfopDe == b.CfopDe && a.CfopPara == b.CfopPara && a.IcmsDe == b.IcmsDe && a.IcmsPara == b.IcmsPara &&
           a.IpiDe == b.IpiDe && a.IpiPara == b.IpiPara && a.CofinsDe == b.CofinsDe && a.CofinsPara == b.CofinsPara;
}

// Saves the four mappings of a category, from the note's code to the company's: operation nature,
// ICMS, IPI and PIS/COFINS. Each goes through Memoriza, so a mapping for an origin code already
// known replaces the earlier one.
void MemorizaDeParaCategoria(double categoria, const TMemoriaDePara& m) {
    // Operation codes are numeric in their table, so the text is bound as a number, and blank text
    // as Null.
    auto numero = [](const QString& t) { return t.trimmed().isEmpty() ? Variant() : Variant(TextoParaValor(t.trimmed(), 0)); };
    Memoriza("KALDO_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO|KALDO_MAT.SQ_DEPARA_NATUREZA_OPERACAO",
             "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA", categoria, numero(m.CfopDe), numero(m.CfopPara), true);
    // A line without an ICMS code is remembered under "000". The target code is just trimmed, with
    // no default.
    Memoriza("KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST|KALDO_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE",
             "CODIGO_ST_PARA", categoria, m.IcmsDe.trimmed().isEmpty() ? QStringLiteral("000") : m.IcmsDe.trimmed(),
             m.IcmsPara.trimmed(), true);
    // A missing IPI origin code is remembered under "049". Both sides are padded to three digits,
    // so "49" and "049" share one row.
    Memoriza("KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI|KALDO_MAT.SQ_DEPARA_ST_IPI", "CODIGO_SITUACAO_IPI_DE",
             "CODIGO_SITUACAO_IPI_PARA", categoria,
             m.IpiDe.trimmed().isEmpty() ? QStringLiteral("049") : ZerosEsquerda3(m.IpiDe.trimmed()),
             ZerosEsquerda3(m.IpiPara.trimmed()), true);
    // PIS/COFINS has no default origin code: when it is blank the last argument is false and
    // Memoriza writes nothing.
    Memoriza("KALDO_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS|KALDO_MAT.SQ_DEPARA_ST_PIS_COFINS",
             "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA", categoria, m.CofinsDe.trimmed(), m.CofinsPara.trimmed(),
             !m.CofinsDe.trimmed().isEmpty());
}

// The line's code comes padded to three digits and the table keeps its own
// two: both sides are compared padded, as the grids' checks do.
TSituacaoEntrada SituacaoIpiEntrada(const QString& codigo) {
    // The text is assembled on the first call and kept, as the column expression comes from a
    // constant shared with other code.
    static const QByteArray sql = QByteArray("SELECT CODIGO_TIPO_TRIBUTACAO FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE ") +
                                  kCodigoSituacaoIpiTresDigitos + " = :CODIGO";
    // The statement selects a single column, so both flags are false; setting one would make
    // Situacao read a second field that is not there.
    return Situacao(sql.constData(), CodigoSituacaoIpiTresDigitos(codigo), false, false);
}

// The second column goes to Substituicao. The code is compared as given, without the padding
// applied to IPI codes.
TSituacaoEntrada SituacaoIcmsEntrada(const QString& codigo) {
    return Situacao("SELECT CODIGO_TIPO_TRIBUTACAO,        SUBSTITUICAO_TRIBUTARIA,       CODIGO_TIPO_REDUCAO       FROM "
                    "KALDO_FIS.SITUACAO_TRIBUTARIA  WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                    codigo, true, false);
}

// Here the second column goes to AliquotaZero, so the flags are the reverse of the ICMS call.
TSituacaoEntrada SituacaoPisCofinsEntrada(const QString& codigo) {
    return Situacao("SELECT CODIGO_TIPO_TRIBUTACAO,        TRIBUTADO_ALIQUOTA_ZERO   FROM "
                    "KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS  WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
                    codigo, false, true);
}

namespace {

// Builds the insert used by both overloads below, so that the single and the batched path write
// the same columns. Store-room, cost object and account are variants because each of them may be
// null.
std::unique_ptr<TQuery> ObjetoCustoItemEntrada(double id, double material, const Variant& almoxarifado, double nota,
                                               const Variant& objeto, const Variant& empenho, double valor) {
    auto q = Comando(QStringLiteral(R"(INSERT INTO KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO,
   CODIGO_EMPENHO, VALOR)
VALUES
  (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO,
   :CODIGO_EMPENHO, :VALOR))"));
    q->ParamByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).SetAsFloat(id);
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
    q->ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetValue(almoxarifado);
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    q->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto);
    q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
    q->ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
    return q;
}

} // namespace

// Draws the row's number from the sequence and inserts at once, which costs separate statements
// for each row.
void InsereObjetoCustoItemEntrada(double material, const Variant& almoxarifado, double nota, const Variant& objeto,
                                  const Variant& empenho, double valor) {
    ObjetoCustoItemEntrada(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")), material, almoxarifado,
                           nota, objeto, empenho, valor)
        ->ExecSQL();
}

// Batched form: the insert is only queued, and nothing reaches the table until the caller runs
// `lote`. The number comes from the caller, who can draw a whole set beforehand with
// ProximosSequenciais.
void InsereObjetoCustoItemEntrada(double id, double material, const Variant& almoxarifado, double nota, const Variant& objeto,
                                  const Variant& empenho, double valor, TStatementBatch& lote) {
    ObjetoCustoItemEntrada(id, material, almoxarifado, nota, objeto, empenho, valor)->ExecSQLIn(lote);
}

// Draws several sequence numbers with one statement: for 3, generate_series gives three rows and
// nextval is called once in each. Zero or less returns an empty list without touching the
// database. Numbers drawn and not used leave gaps, since PostgreSQL does not give them back on a
// rollback.
std::vector<double> ProximosSequenciais(const QString& sequencia, int quantos) {
    std::vector<double> out;
    if (quantos <= 0) return out;
    // The name is bound and resolved by the server, never spliced into the text.
    auto q = Comando(QStringLiteral("SELECT nextval(CAST(:nome AS regclass)) SEQUENCIAL FROM generate_series(1, :quantos)"));
    q->ParamByName(QStringLiteral("nome")).SetAsString(sequencia.trimmed());
    q->ParamByName(QStringLiteral("quantos")).SetAsInteger(quantos);
    q->Open();
    for (; !q->Eof(); q->Next()) out.push_back(q->Fields().Fields(0)->AsFloat());
    return out;
}

// Records the listed purchase orders as delivered by the note. The list is first resolved against
// ORDEM_COMPRA, so an order typed twice is recorded once, and a line such as "2024/15" that
// matches no order is passed over without an error.
void GravaOrdensCompraEntregues(double nota, const QStringList& linhas, TDateTime dataEntrada) {
    QStringList ordens;
    for (const QString& linha : linhas)
        if (!linha.trimmed().isEmpty()) ordens << linha.trimmed();
    if (ordens.isEmpty()) return;
    // Each line is a bound value, never part of the statement.
    auto busca = Comando(QStringLiteral("SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA FROM KALDO_MAT.ORDEM_COMPRA O "
                                        "WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = ANY(string_to_array(:ORDENS, E'\\n')) "
                                        "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA"));
    busca->ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens.join(QLatin1Char('\n')));
    busca->Open();
    // The server function is called once per order found; it is a SELECT, hence Open and not
    // ExecSQL.
    for (busca->First(); !busca->Eof(); busca->Next()) {
        auto q = Comando(QStringLiteral("SELECT KALDO_MAT_PKG_NOTA_ENTRADA.INSERE_ORDEM_COMPRA_ENTREGUE(:SEQUENCIAL_NOTA_ENTRADA, "
                                        ":ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, CAST(:p_data_entrada AS timestamp))"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q->ParamByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetAsFloat(busca->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->AsFloat());
        q->ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetAsFloat(busca->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->AsFloat());
        q->ParamByName(QStringLiteral("p_data_entrada")).SetAsDateTime(dataEntrada);
        q->Open();
    }
}

// Finds the company where the note's titles are to be paid. The logged-in database user's own
// setting for the company comes first; with comParametroFinanceiro the company's financial
// parameter is the second choice, and ORDEM keeps that priority because just the first row is
// read. With no row at all, the note's company itself is the answer.
double EmpresaLocalTitulosPagar(double empresa, bool comParametroFinanceiro) {
    auto q = Comando(comParametroFinanceiro ? QStringLiteral(R"(SELECT CODIGO_EMPRESA_LOCAL FROM (
SELECT 1 ORDEM, P.CODIGO_EMPRESA_LOCAL FROM KALDO_FIN.PARAMETRO_LOCAL_COBRANCA P
 WHERE UPPER(P.USUARIO) = UPPER(TRIM(session_user)) AND P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA
UNION ALL
SELECT 2, F.CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KALDO_FIN.PARAMETROS F
 WHERE F.CODIGO_EMPRESA = :P_CODIGO_EMPRESA AND F.CODIGO_EMPRESA_LOCAL_TIT_PAGAR IS NOT NULL) L
 ORDER BY ORDEM)")
                                            : QStringLiteral("SELECT P.CODIGO_EMPRESA_LOCAL FROM KALDO_FIN.PARAMETRO_LOCAL_COBRANCA P "
                                                             "WHERE UPPER(P.USUARIO) = UPPER(TRIM(session_user)) AND "
                                                             "P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("P_CODIGO_EMPRESA")).SetAsFloat(empresa);
    q->Open();
    return q->IsEmpty() ? empresa : q->Fields().Fields(0)->AsFloat();
}

// A title without a due date stops the save with the conversion error, where AsDateTime on a null
// field would give the zero date and let it through.
TDateTime VencimentoTitulo(TField* vencimento) {
    // The empty text's own conversion error.
    if (vencimento->IsNull()) return StrToDate(QString());
    return vencimento->AsDateTime();
}

// Inserts one payable title of the note, has its cost split generated, approves it if asked, and
// returns its number. The steps must keep this order, since the cost and approval functions work
// on the title's row by that number.
double GravaTituloPagarNota(const TTituloPagarNota& t) {
    const double titulo = ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR"));
    // The original and the current due date start equal, and the amount paid is 0. The title's
    // species comes from the company's materials parameters and the index from the note's row, so
    // the header must already be saved; without those rows the sub-selects give null.
    auto q = Comando(QStringLiteral(R"(INSERT INTO KALDO_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
   NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS,
   CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA,
   CODIGO_EMPRESA_LOCAL)
SELECT :SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR,
       :NUMERO_TITULO, 0, 0, 0, 0,
       (SELECT P.SEQUENCIAL_ESPECIE_DEFAULT FROM KALDO_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA),
       'M', 0, 0, :CODIGO_EMPRESA,
       (SELECT N.CODIGO_INDICE FROM KALDO_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA),
       '.', 0, :SEQUENCIAL_NOTA_ENTRADA, 0, 0, :CODIGO_EMPRESA_LOCAL)"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(titulo);
    q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(t.Fornecedor);
    q->ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDate(DateOf(t.Emissao));
    q->ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(DateOf(t.Vencimento));
    q->ParamByName(QStringLiteral("VALOR")).SetAsFloat(t.Valor);
    q->ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(t.Numero);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(t.Empresa);
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(t.Nota);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetAsFloat(t.EmpresaLocal);
    q->ExecSQL();
    auto custo = Comando(QStringLiteral("SELECT KALDO_MAT_PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, "
                                        ":SEQUENCIAL_TITULO_PAGAR)"));
    custo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(t.Nota);
    custo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(titulo);
    custo->Open();
    // The approval call sits between switching replication mode on and off, so anything added
    // inside this block also runs in that mode.
    if (t.Aprovado) {
        Comando(QStringLiteral("SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()"))->Open();
        // Users write no approval: the database checks and approves.
        auto u = Comando(QStringLiteral("SELECT KALDO_FIN.APROVA_TITULO_PAGAR_NOTA(:SEQUENCIAL_TITULO_PAGAR)"));
        u->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(titulo);
        u->Open();
        Comando(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"))->Open();
    }
    return titulo;
}

// Adds one CT-e import rule for a category. The description is stored in capitals by the server,
// so whoever compares against it has to do the same. A row is added on each call, with no search
// for an existing one, and the variant fields may be null.
void InsereParametroImportXmlCte(const TParametroCte& p) {
    auto q = Comando(QStringLiteral(R"(INSERT INTO KALDO_MAT.PARAMETRO_IMPORT_XML_CTE
  (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
   CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
VALUES (nextval('KALDO_MAT.SQ_PARAMETRO_IMPORT_XML_CTE'), :CATEGORIA, UPPER(:DESCRICAO), :CODIGO_MATERIAL, :UNIDADE_MEDIDA,
   :CST_ICMS, :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI, :CST_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS))"));
    q->ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(p.Categoria);
    q->ParamByName(QStringLiteral("DESCRICAO")).SetAsString(p.Descricao);
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(p.Material);
    q->ParamByName(QStringLiteral("UNIDADE_MEDIDA")).SetValue(p.Unidade);
    q->ParamByName(QStringLiteral("CST_ICMS")).SetValue(p.CstIcms);
    q->ParamByName(QStringLiteral("ALIQUOTA_ICMS")).SetValue(p.AliquotaIcms);
    q->ParamByName(QStringLiteral("CST_IPI")).SetValue(p.CstIpi);
    q->ParamByName(QStringLiteral("ALIQUOTA_IPI")).SetValue(p.AliquotaIpi);
    q->ParamByName(QStringLiteral("CST_PIS_COFINS")).SetValue(p.CstPisCofins);
    q->ParamByName(QStringLiteral("ALIQUOTA_PIS")).SetValue(p.AliquotaPis);
    q->ParamByName(QStringLiteral("ALIQUOTA_COFINS")).SetValue(p.AliquotaCofins);
    q->ExecSQL();
}

// Saves the note's related documents, one row per line of `r`, trying to tie each to a note
// already in the system. A line with an access key is searched by that key; without one, models 1
// and 4 are searched among producer notes. A dataset that is absent or closed means there is
// nothing to save.
void GravaDocumentosRelacionadosNota(TDataSet* r, double nota, double empresa) {
    if (!r || !r->Active()) return;
    auto f = [&](const char* nome) { return r->FieldByName(QString::fromLatin1(nome)); };
    for (r->First(); !r->Eof(); r->Next()) {
        TQuery i;
        i.SetDatabaseName(QStringLiteral("Data_Base"));
        i.SQL().SetText(QString::fromUtf8(kSqlInsereDocumento));
        // The parameters start as null because each path below fills only the ones it knows, and
        // the rest must still be bound for the insert.
        for (const char* p : {"NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "CHAVE_ACESSO", "ID_NOTA_FISCAL_PRODUTOR",
                              "TIPO", "MODELO", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO"})
            i.ParamByName(QString::fromLatin1(p)).SetValue(Variant());
        i.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        const QString chave = f("chaveacesso")->AsString().trimmed();
        const QString mod = f("Mod")->AsString().trimmed();
        if (!chave.isEmpty()) {
            TQuery b;
            b.SetDatabaseName(QStringLiteral("Data_Base"));
            b.SQL().SetText(QString::fromUtf8(kSqlBuscaNfe));
            b.ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
            b.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
            b.Open();
            // "I" holds while no note is found; the loop below changes it to "S" or "E" when there
            // is one. The key is saved in either case.
            i.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("I"));
            i.ParamByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(chave);
            // The last note found wins.
            for (b.First(); !b.Eof(); b.Next()) {
                const Variant n = b.FieldByName(QStringLiteral("sequencial_nota"))->Value();
                const bool saida = b.FieldByName(QStringLiteral("tipo_documento"))->AsInteger() == 1;
                // One column gets the note and the other is reset to null, so when the key finds
                // several notes nothing is left over from an earlier pass.
                i.ParamByName(QStringLiteral("NOTA_ENTRADA_RELACIONADA")).SetValue(saida ? Variant() : n);
                i.ParamByName(QStringLiteral("NOTA_SAIDA_RELACIONADA")).SetValue(saida ? n : Variant());
                i.ParamByName(QStringLiteral("TIPO")).SetAsString(saida ? QStringLiteral("S") : QStringLiteral("E"));
            }
        } else if (mod == QLatin1String("1") || mod == QLatin1String("01") || mod == QLatin1String("4") ||
                   mod == QLatin1String("04")) {
            // "1" and "01" are saved as NF, "4" and "04" as NFP; both kinds are searched in the
            // same producer table.
            const bool nf = mod == QLatin1String("1") || mod == QLatin1String("01");
            i.ParamByName(QStringLiteral("MODELO")).SetAsString(nf ? QStringLiteral("NF") : QStringLiteral("NFP"));
            const QString valor = f("Valor")->AsString().trimmed();
            TQuery b;
            b.SetDatabaseName(QStringLiteral("Data_Base"));
            // Only the exact text "0" leaves the total out of the search. Other text adds the
            // condition, so "0.00" looks for notes whose total is zero.
            b.SQL().SetText(QString::fromUtf8(kSqlBuscaNFP) +
                            (valor != QLatin1String("0") ? QStringLiteral("\n   AND n.valor_total = :valor") : QString()));
            b.ParamByName(QStringLiteral("serie")).SetAsString(f("serie")->AsString());
            b.ParamByName(QStringLiteral("data_emissao")).SetValue(DataDocumento(f("DataEmissao")->AsString()));
            b.ParamByName(QStringLiteral("numero_doc")).SetValue(f("Nota")->Value());
            b.ParamByName(QStringLiteral("especie")).SetAsString(f("especie")->AsString());
            if (valor != QLatin1String("0")) {
                bool ok = false;
                const double v = valor.toDouble(&ok);
                if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
                b.ParamByName(QStringLiteral("valor")).SetAsFloat(v);
            }
            b.Open();
            // With no producer note to point at, the row keeps the document's own series, number
            // and date, so it can still be identified. An unreadable date is saved as null.
            if (b.IsEmpty()) {
                i.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("I"));
                i.ParamByName(QStringLiteral("SERIE")).SetAsString(f("serie")->AsString());
                i.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetValue(f("Nota")->Value());
                i.ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(DataDocumento(f("DataEmissao")->AsString()));
            }
            // When a note is found the row holds its id and type "R" in place of the series,
            // number and date. With several matches the last one read stays.
            for (b.First(); !b.Eof(); b.Next()) {
                i.ParamByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"))
                    .SetValue(b.FieldByName(QStringLiteral("id_nota_fiscal_produtor"))->Value());
                i.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("R"));
            }
        }
        // The row is inserted for every line, even one with neither key nor a model handled above;
        // it then holds the note's number and nulls.
        i.ExecSQL();
    }
}

} // namespace kaldo
