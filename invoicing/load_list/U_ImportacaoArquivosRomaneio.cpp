/*
 * Brings two kinds of file into a load list: weight files, one per order, and the return file of
 * an export warehouse. The weight import first finds a file for each open order, then stores the
 * boxes order by order, each order in its own transaction, and skips boxes that an earlier run
 * stored. For the return file, the layout is read from the database first and passed to the
 * processing, which saves the raw file, has the database check each line and collects the lines in
 * a temporary table. The totals summed from that table then go through the same database check.
 * Failures leave as exceptions, so callers must expect them.
 */
#include "invoicing/load_list/U_ImportacaoArquivosRomaneio.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QHash>
#include <memory>

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

namespace {

// Returns the query closed. The import keeps several of these and reruns them for each box,
// changing only the parameters.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(u"Data_Base"_s);
    q->SQL().SetText(sql);
    return q;
}

// The progress callback is optional; calling an empty std::function would throw, hence the test.
void Informa(const std::function<void(const QString&)>& progresso, const QString& texto) {
    if (progresso) progresso(texto);
}

// A missing value goes to the database as null, not as 0, so that "not in the file" stays
// different from a real zero. The overload below does the same for text.
void Opcional(TParam& p, const std::optional<double>& v) {
    if (v) p.SetAsFloat(*v);
    else p.Clear();
}

void Opcional(TParam& p, const std::optional<QString>& v) {
    if (v) p.SetAsString(*v);
    else p.Clear();
}

} // namespace

// Returns the number of boxes inserted by this run, without those skipped as already stored. A
// load list with no open orders needs no file and gives 0. When a file fails, the exception
// replaces the count, though earlier orders stay committed.
int ImportaArquivosPesos(double sequencialRomaneio, const QString& pasta,
                         const std::function<void(const QString&)>& progresso) {
    // Only orders in situation 'A' are taken, so the others on the load list need no file. The
    // fixed order makes a repeated run go through the files in the same sequence.
    auto Q_Pedidos = Consulta(uR"(SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_ROMANEIO, P.DATA_EMISSAO, P.CODIGO_CLIENTE
  FROM KALDO_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND P.SITUACAO = 'A'
 ORDER BY P.SEQUENCIAL_PEDIDO)"_s);
    Q_Pedidos->ParamByName(u"ROMANEIO"_s).SetAsFloat(sequencialRomaneio);
    Q_Pedidos->Open();
    Informa(progresso, u"Buscando arquivos..."_s);

    struct Arquivo {
        double pedido;
        QString caminho;
    };
    // The paths are gathered for all orders before anything is written. One missing file therefore
    // stops the import with no box stored, instead of halfway through the load list.
    std::vector<Arquivo> arquivos;
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
        const double pedido = Q_Pedidos->FieldByName(u"SEQUENCIAL_PEDIDO"_s)->AsFloat();
        // The key is read as a double, which holds whole numbers exactly up to 2^53, so the cast
        // to an integer for the file name loses nothing in that range.
        const QString caminho = LocalizaArquivoPesos(pasta, static_cast<qint64>(pedido));
        if (caminho.isEmpty()) {
            MessageDlg(u"Arquivo: ("_s + NomeArquivoPesos(static_cast<qint64>(pedido)) +
                           u") para importação não Encontrado!!!"_s,
                       mtWarning, mbOKOnly);
            Informa(progresso, u"Erro na Busca de Arquivos..."_s);
            Abort();
        }
        arquivos.push_back({pedido, caminho});
    }
    Informa(progresso, u"Importando dados do arquivo..."_s);

    // The file pads the code to four digits and product codes are stored as
    // number text ("45", sometimes "0101"): both sides compare as numbers,
    // the code exactly as written first.
    auto Q_Produto = Consulta(uR"(SELECT SEQUENCIAL_PRODUTO
  FROM KALDO_VEN.PRODUTO
 WHERE CASE WHEN CODIGO_PRODUTO ~ '^[0-9]+$' THEN CAST(CODIGO_PRODUTO AS numeric) END =
       CAST(CAST(:CODIGO_PRODUTO AS varchar) AS numeric)
 ORDER BY CASE WHEN CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS varchar) THEN 0 ELSE 1 END, SEQUENCIAL_PRODUTO
 LIMIT 1)"_s);
    // Two items of one product on an order: the boxes go to the first.
    auto Q_ItemPedido = Consulta(uR"(SELECT SEQUENCIAL_ITEM_PEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY SEQUENCIAL_ITEM_PEDIDO
 LIMIT 1)"_s);
    // Counts the rows instead of testing for one, because the same lot code may rightly occur
    // several times on an item.
    auto Q_LoteExistente = Consulta(uR"(SELECT COUNT(1) QTDE
  FROM KALDO_VEN.ITEM_PEDIDO_LOTE
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   AND ID_LOTE = :ID_LOTE)"_s);
    auto Q_Ins_ItemPedidoLote = Consulta(uR"(INSERT INTO KALDO_VEN.ITEM_PEDIDO_LOTE
  (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO,
   SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)
VALUES
  (nextval('KALDO_VEN.SQ_ITEM_PEDIDO_LOTE'), :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE, :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO,
   :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_MOVIMENTACAO, :PESO_EMBALAGEM))"_s);
    // Calls the package function once for each item of the order. It is a SELECT run for its
    // effect, and the value returned is not read.
    auto Q_Atualiza_Item_Pedido = Consulta(uR"(SELECT KALDO_VEN_PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(I.SEQUENCIAL_ITEM_PEDIDO)
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"_s);
    auto Q_Expedido = Consulta(uR"(UPDATE KALDO_VEN.ITEM_PEDIDO SET EXPEDIDO = 1
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"_s);

    // The transactions below need the connection object, so its absence is reported before the
    // first one starts.
    TDatabase* db = DatabaseByName(u"Data_Base"_s);
    if (!db) throw EDatabaseError(u"Banco de dados não conectado."_s);
    int gravadas = 0;
    // Per item and lot code: the boxes stored before this run, and the lines
    // of this run seen so far. The first lines of a code stand for the boxes
    // an earlier run stored (an import stopped part-way, run again); the
    // lines beyond them are new, the same pack repeated included.
    QHash<QString, int> anteriores, vistas;
    for (const Arquivo& a : arquivos) {
        // Each order commits on its own: a later file's failure keeps it.
        TTransaction transacao(db);
        const QString nome = QFileInfo(a.caminho).fileName();
        // The whole file is parsed into memory before the first insert, so a file that cannot be
        // read or parsed fails before any of its boxes is written.
        const std::vector<CaixaArquivoPesos> caixas = LeArquivoPesos(LeArquivoLimitado(a.caminho), nome);
        for (const CaixaArquivoPesos& c : caixas) {
            // These queries are reused for each box. They must be closed before the new parameters
            // are bound, since Open on an open query would keep the previous box's row.
            Q_Produto->Close();
            Q_Produto->ParamByName(u"CODIGO_PRODUTO"_s).SetAsString(c.codigoProduto);
            Q_Produto->Open();
            if (Q_Produto->IsEmpty())
                throw Exception(u"Arquivo %1, linha %2: produto %3 não encontrado."_s.arg(nome).arg(c.linha).arg(
                    c.codigoProduto));
            const double produto = Q_Produto->FieldByName(u"SEQUENCIAL_PRODUTO"_s)->AsFloat();
            // toLongLong reports failure through the flag and returns 0, so the flag must be
            // tested: otherwise an empty or non-numeric order would be searched as order 0.
            bool numero = false;
            const qint64 pedido = c.pedido.toLongLong(&numero);
            if (!numero)
                throw EConvertError(u"Arquivo %1, linha %2: pedido inválido (%3)."_s.arg(nome).arg(c.linha).arg(c.pedido));
            Q_ItemPedido->Close();
            Q_ItemPedido->ParamByName(u"SEQUENCIAL_PEDIDO"_s).SetAsFloat(static_cast<double>(pedido));
            Q_ItemPedido->ParamByName(u"SEQUENCIAL_PRODUTO"_s).SetAsFloat(produto);
            Q_ItemPedido->Open();
            if (Q_ItemPedido->IsEmpty())
                throw Exception(u"Arquivo %1, linha %2: o pedido %3 não possui item do produto %4."_s.arg(nome)
                                    .arg(c.linha)
                                    .arg(QString::number(pedido), c.codigoProduto));
            const double item = Q_ItemPedido->FieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s)->AsFloat();

            // The item number is written without decimals or exponent, so item 12345 with lot A7
            // gives "12345|A7". The separator keeps item 12 with lot 3 apart from item 1 with lot
            // 23.
            const QString chave = QString::number(item, 'f', 0) + u'|' + c.idLote;
            // The count is read once per key, before this run inserts a box with it. Read again
            // later, it would include this run's own rows and new boxes would be skipped.
            if (!anteriores.contains(chave)) {
                Q_LoteExistente->Close();
                Q_LoteExistente->ParamByName(u"SEQUENCIAL_ITEM_PEDIDO"_s).SetAsFloat(item);
                Q_LoteExistente->ParamByName(u"ID_LOTE"_s).SetAsString(c.idLote);
                Q_LoteExistente->Open();
                anteriores.insert(chave, static_cast<int>(Q_LoteExistente->FieldByName(u"QTDE"_s)->AsFloat()));
            }
            // With two boxes stored earlier and three equal lines in the file, the lines see 0 <
            // 2, 1 < 2 and 2 < 2: the first two are skipped and the third is inserted. The
            // increment must happen for skipped lines too.
            if (vistas[chave]++ < anteriores.value(chave)) continue;   // stored by an earlier run

            TParams& p = Q_Ins_ItemPedidoLote->Params();
            p.ParamByName(u"SEQUENCIAL_ITEM_PEDIDO"_s).SetAsFloat(item);
            p.ParamByName(u"ID_LOTE"_s).SetAsString(c.idLote);
            p.ParamByName(u"PESO"_s).SetAsFloat(c.peso);
            p.ParamByName(u"NUMERO_CAIXA"_s).SetAsString(c.numeroCaixa);
            p.ParamByName(u"DATA_PRODUCAO"_s).SetValue(c.dataProducao);
            p.ParamByName(u"SEQUENCIAL_PRODUTO"_s).SetAsFloat(produto);
            p.ParamByName(u"QUANTIDADE"_s).SetAsFloat(c.quantidade);
            p.ParamByName(u"DATA_MOVIMENTACAO"_s).SetAsDateTime(Now());
            p.ParamByName(u"PESO_EMBALAGEM"_s).SetAsFloat(c.pesoEmbalagem);
            Q_Ins_ItemPedidoLote->ExecSQL();
            ++gravadas;
        }
        Informa(progresso, u"Atualizando dados nos pedidos..."_s);
        // The order is marked as shipped and its items updated even if all its boxes were skipped.
        // Both steps follow the inserts and share their transaction, so the package function sees
        // the new boxes and everything is committed together.
        Q_Expedido->ParamByName(u"SEQUENCIAL_PEDIDO"_s).SetAsFloat(a.pedido);
        Q_Expedido->ExecSQL();
        Q_Atualiza_Item_Pedido->Close();
        Q_Atualiza_Item_Pedido->ParamByName(u"SEQUENCIAL_PEDIDO"_s).SetAsFloat(a.pedido);
        Q_Atualiza_Item_Pedido->Open();
        Q_Atualiza_Item_Pedido->Close();
        transacao.Commit();
    }
    // Empty text clears the progress message. After a failure this is not reached, and the last
    // message stays.
    Informa(progresso, QString());
    return gravadas;
}

// Follows the load list's warehouse to its return layout and gives the fields by starting
// position. The joins are inner, so a load list without a warehouse, or a warehouse without a
// return layout, gives an empty list and no error.
std::vector<CampoLayoutRetorno> LayoutRetornoArmazem(double sequencialRomaneio) {
    auto Q_LayoutRetornoArmazenagem = Consulta(uR"(SELECT C.NOME, C.POSICAO_INICIAL, C.TAMANHO,
       SUM(C.TAMANHO) OVER () TAMANHO_LINHA
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_VEN.ARMAZEM_EXPORTACAO A ON A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO
  JOIN KALDO_VEN.LAYOUT_IMP_REGISTRO G ON G.ID_LAYOUT_INTEGRACAO = A.ID_LAYOUT_INTEGRACAO_RET_FAT
  JOIN KALDO_VEN.LAYOUT_IMP_CAMPO C ON C.ID_LAYOUT_IMP_REGISTRO = G.ID_LAYOUT_IMP_REGISTRO
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY C.POSICAO_INICIAL)"_s);
    Q_LayoutRetornoArmazenagem->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(sequencialRomaneio);
    Q_LayoutRetornoArmazenagem->Open();
    std::vector<CampoLayoutRetorno> campos;
    for (; !Q_LayoutRetornoArmazenagem->Eof(); Q_LayoutRetornoArmazenagem->Next())
        campos.push_back({Q_LayoutRetornoArmazenagem->FieldByName(u"NOME"_s)->AsString(),
                          static_cast<int>(Q_LayoutRetornoArmazenagem->FieldByName(u"POSICAO_INICIAL"_s)->AsFloat()),
                          static_cast<int>(Q_LayoutRetornoArmazenagem->FieldByName(u"TAMANHO"_s)->AsFloat())});
    return campos;
}

// The layout is expected to come from LayoutRetornoArmazem for the same load list. No transaction
// is opened here, so whether the steps stand or fall together depends on the one the caller has
// running.
void ProcessaArquivoRetornoArmazem(double sequencialRomaneio, const QByteArray& arquivo,
                                   const std::vector<CampoLayoutRetorno>& layout, const QString& codificacao) {
    auto Q_GravaArquivo = Consulta(uR"(UPDATE KALDO_VEN.ROMANEIO
   SET ARQUIVO_IMPORTADO = :ARQUIVO_IMPORTADO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"_s);
    // The file is stored byte for byte before it is decoded or checked, so the stored copy does
    // not depend on the layout or the encoding.
    Q_GravaArquivo->ParamByName(u"ARQUIVO_IMPORTADO"_s).SetAsBlob(arquivo);
    Q_GravaArquivo->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(sequencialRomaneio);
    Q_GravaArquivo->ExecSQL();

    auto Q_ValidaArquivo = Consulta(uR"(SELECT kaldo_ven_pkg_romaneio.valida_arquivo_remessa(:p_sequencial_romaneio,
  :p_sequencial_pedido, :p_quantidade_caracteres, :p_codigo_produto, :p_quantidade, :p_peso, :p_codigo_barras,
  :p_linha, :p_quantidade_expedido, :p_quantidade_peso, :p_quantidade_nota, :p_peso_nota, :p_valida_totais,
  :p_valida_total_geral))"_s);
    auto Q_InsTemp = Consulta(uR"(INSERT INTO KALDO_VEN.TEMP_REMESSA_ARMAZENAGEM
  (CODIGO_PRODUTO, QUANTIDADE, UNIDADE, PESO, CODIGO_BARRAS, CARGA, SEQUENCIAL_PEDIDO, LINHA_ENTREGA)
VALUES
  (:CODIGO_PRODUTO, :QUANTIDADE, :UNIDADE, :PESO, :CODIGO_BARRAS, :CARGA, :SEQUENCIAL_PEDIDO, :LINHA_ENTREGA))"_s);

    // Every parameter is set on each call: nothing carries over from the
    // previous line or from the lines into the totals.
    auto valida = [&](const std::function<void(TParams&)>& preenche) {
        TParams& p = Q_ValidaArquivo->Params();
        for (int i = 0; i < p.Count(); ++i) p.Items(i).Clear();
        p.ParamByName(u"p_sequencial_romaneio"_s).SetAsFloat(sequencialRomaneio);
        // The totals and the two switches start at 0, so a line check sends them as 0 without
        // naming them; the remaining parameters stay null unless the caller fills them.
        for (const char* n : {"p_quantidade_expedido", "p_quantidade_peso", "p_quantidade_nota", "p_peso_nota",
                              "p_valida_totais", "p_valida_total_geral"})
            p.ParamByName(QString::fromLatin1(n)).SetAsFloat(0);
        preenche(p);
        // The function's result is not read. A rejection can reach this code only as an exception
        // from Open, which ends the whole processing.
        Q_ValidaArquivo->Close();
        Q_ValidaArquivo->Open();
        Q_ValidaArquivo->Close();
    };

    // Each line is checked before it is inserted, so a refused line never reaches the temporary
    // table or the sums built from it.
    for (const LinhaRetornoArmazem& l : LeArquivoRetornoArmazem(arquivo, layout, codificacao)) {
        valida([&](TParams& p) {
            p.ParamByName(u"p_quantidade_caracteres"_s).SetAsFloat(l.caracteres);
            p.ParamByName(u"p_linha"_s).SetAsString(QString::number(l.linha));
            Opcional(p.ParamByName(u"p_sequencial_pedido"_s), l.sequencialPedido);
            Opcional(p.ParamByName(u"p_codigo_produto"_s), l.codigoProduto);
            p.ParamByName(u"p_quantidade"_s).SetAsFloat(l.quantidade);
            Opcional(p.ParamByName(u"p_peso"_s), l.peso);
            Opcional(p.ParamByName(u"p_codigo_barras"_s), l.codigoBarra);
        });
        TParams& t = Q_InsTemp->Params();
        Opcional(t.ParamByName(u"CODIGO_PRODUTO"_s), l.codigoProduto);
        t.ParamByName(u"QUANTIDADE"_s).SetAsFloat(l.quantidade);
        Opcional(t.ParamByName(u"UNIDADE"_s), l.unidade);
        Opcional(t.ParamByName(u"PESO"_s), l.peso);
        Opcional(t.ParamByName(u"CODIGO_BARRAS"_s), l.codigoBarra);
        Opcional(t.ParamByName(u"CARGA"_s), l.carga);
        Opcional(t.ParamByName(u"SEQUENCIAL_PEDIDO"_s), l.sequencialPedido);
        Opcional(t.ParamByName(u"LINHA_ENTREGA"_s), l.linhaEntrega);
        Q_InsTemp->ExecSQL();
    }

    // Groups by product and order and adds the product's total to each row. Product 0101 with 5 on
    // order 10 and 7 on order 11 gives two rows with QUANTIDADE 5 and 7, both with
    // QUANTIDADE_TOTAL 12. ULTIMO_REGISTRO numbers the rows in the reverse of the final order, so
    // 1 falls on the last row read.
    auto Q_TempRemessaArmazem = Consulta(uR"(SELECT T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO, T.QUANTIDADE, T.PESO,
       SUM(T.QUANTIDADE) OVER (PARTITION BY T.CODIGO_PRODUTO) QUANTIDADE_TOTAL,
       SUM(T.PESO) OVER (PARTITION BY T.CODIGO_PRODUTO) PESO_TOTAL,
       CASE WHEN ROW_NUMBER() OVER (ORDER BY T.CODIGO_PRODUTO DESC, T.SEQUENCIAL_PEDIDO DESC) = 1
            THEN 1 ELSE 0 END ULTIMO_REGISTRO
  FROM (SELECT CODIGO_PRODUTO, SEQUENCIAL_PEDIDO, SUM(COALESCE(QUANTIDADE, 0)) QUANTIDADE,
               SUM(COALESCE(PESO, 0)) PESO
          FROM KALDO_VEN.TEMP_REMESSA_ARMAZENAGEM
         GROUP BY CODIGO_PRODUTO, SEQUENCIAL_PEDIDO) T
 ORDER BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO)"_s);
    Q_TempRemessaArmazem->Open();
    for (; !Q_TempRemessaArmazem->Eof(); Q_TempRemessaArmazem->Next()) {
        auto campo = [&](const char* n) { return Q_TempRemessaArmazem->FieldByName(QString::fromLatin1(n)); };
        valida([&](TParams& p) {
            // The second pass uses the same function with p_valida_totais at 1. The line values
            // get neutral fillers, 0 or a single space, instead of the nulls left by the reset. An
            // order that is null in the table reads as 0 here, while the line pass sent it as
            // null.
            p.ParamByName(u"p_sequencial_pedido"_s).SetAsFloat(campo("SEQUENCIAL_PEDIDO")->AsFloat());
            p.ParamByName(u"p_codigo_produto"_s).SetAsString(campo("CODIGO_PRODUTO")->AsString());
            p.ParamByName(u"p_quantidade_caracteres"_s).SetAsFloat(0);
            p.ParamByName(u"p_quantidade"_s).SetAsFloat(0);
            p.ParamByName(u"p_peso"_s).SetAsFloat(0);
            p.ParamByName(u"p_linha"_s).SetAsString(u"0"_s);
            p.ParamByName(u"p_codigo_barras"_s).SetAsString(u" "_s);
            p.ParamByName(u"p_quantidade_expedido"_s).SetAsFloat(campo("QUANTIDADE")->AsFloat());
            p.ParamByName(u"p_quantidade_peso"_s).SetAsFloat(campo("PESO")->AsFloat());
            p.ParamByName(u"p_quantidade_nota"_s).SetAsFloat(campo("QUANTIDADE_TOTAL")->AsFloat());
            p.ParamByName(u"p_peso_nota"_s).SetAsFloat(campo("PESO_TOTAL")->AsFloat());
            p.ParamByName(u"p_valida_totais"_s).SetAsFloat(1);
            // Is 1 only on the last row, so the general total is asked for once, after all the
            // other groups have passed.
            p.ParamByName(u"p_valida_total_geral"_s).SetAsFloat(campo("ULTIMO_REGISTRO")->AsFloat());
        });
    }
}

} // namespace kaldo
