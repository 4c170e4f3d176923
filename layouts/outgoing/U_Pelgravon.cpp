#include "layouts/outgoing/U_Pelgravon.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"

#include <QStringList>

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace leiaute {

std::vector<long long> ChavesDaLista(const QString& lista) {
    std::vector<long long> chaves;
    if (lista.trimmed().isEmpty()) return chaves;
    for (const QString& parte : lista.split(u',')) {
        const QString t = parte.trimmed();
        bool ok = !t.isEmpty();
        for (QChar c : t) ok = ok && c.isDigit() && c.unicode() < 128;
        const long long chave = ok ? t.toLongLong(&ok) : 0;
        if (!ok) throw Exception(QStringLiteral("Lista de notas inválida: ") + lista);
        chaves.push_back(chave);
    }
    return chaves;
}

QString NumeroFormulario(double numero) {
    const QString texto = FormatFloat(QStringLiteral("0"), numero);
    return texto.size() > 6 ? texto.right(6) : texto;
}

} // namespace leiaute

namespace {

// The invoice list: the notes of the list with a load-list item of kind "GE"
// or "EX", by stored number; the order is the load-list item's. The keys are
// bound as one array.
QString SqlNotas() {
    return QStringLiteral(
        "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,\n"
        "       NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS,\n"
        "       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,\n"
        "       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,\n"
        "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,\n"
        "       CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,\n"
        "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) ENDERECO_CLIENTE,\n"
        "       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC CGC_CLIENTE,\n"
        "       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.FONE FONE_CLIENTE,\n"
        "       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.UF UF_CLIENTE,\n"
        "       CLIENTE.SUFRAMA,\n"
        "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,\n"
        "       COALESCE(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL,\n"
        "       ROMANEIO.PLACA_VEICULO,\n"
        "       KALDO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
        "       KALDO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
        "       KALDO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
        "       KALDO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
        "       KALDO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI\n"
        "  FROM KALDO_MAT.NOTA_SAIDA NOTA_SAIDA\n"
        "  JOIN KALDO_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  JOIN KALDO_VEN.ITEM_ROMANEIO ITEM_ROMANEIO ON ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN KALDO_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = ITEM_ROMANEIO.SEQUENCIAL_PEDIDO\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA TRANSPORTADORA\n"
        "         ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = PEDIDO.SEQUENCIAL_TRANSPORTADORA\n"
        "  JOIN KALDO_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO\n"
        " WHERE ITEM_ROMANEIO.TIPO_ITEM IN ('GE', 'EX')\n"
        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ANY(CAST(:NOTAS AS numeric[]))\n"
        " ORDER BY NOTA_SAIDA.NOTA_SAIDA");
}

QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }

class TNotaPelgravon {
public:
    TNotaPelgravon(TF_Nota_Faturada& f, TRDprint& rd) : f_(f), rd_(rd), nota_(f.Q_Imprime_Nota) {}
    void Compoe();

private:
    void Cabecalho();
    void Parcelas();
    void Itens();
    void Fecho();
    QString DocumentoTransportadora();
    void Atualiza();
    QString Valor(double v, int largura) { return AlinhaDireita(Moeda(v), largura); }

    TF_Nota_Faturada& f_;
    TRDprint& rd_;
    TDataSet* nota_;
    QString numero_;
};

void TNotaPelgravon::Cabecalho() {
    rd_.Imp(2, 90, QStringLiteral("XX"));
    rd_.Imp(3, 124, numero_);
    rd_.Imp(7, 2, Txt(nota_, "DESCRICAO_NATUREZA_OPERACAO"));
    rd_.Imp(7, 47, Txt(nota_, "CODIGO_NATUREZA_OPERACAO"));
    rd_.Imp(10, 2, Txt(nota_, "RAZAO_SOCIAL_CLIENTE"));
    rd_.Imp(10, 90, CpfCnpj(Txt(nota_, "CGC_CLIENTE"), Txt(nota_, "TIPO_PESSOA")));
    rd_.Imp(10, 125, Data(nota_, "DATA_EMISSAO"));
    rd_.Imp(12, 2, Txt(nota_, "ENDERECO_CLIENTE"));
    rd_.Imp(12, 65, Txt(nota_, "BAIRRO_CLIENTE"));
    rd_.Imp(12, 104, Txt(nota_, "CEP_CLIENTE"));
    rd_.Imp(12, 125, Data(nota_, "DATA_SAIDA").left(10));
    rd_.Imp(14, 2, Txt(nota_, "CIDADE_CLIENTE"));
    rd_.Imp(14, 84, Txt(nota_, "UF_CLIENTE"));
    rd_.Imp(14, 90, Txt(nota_, "INSCRICAO_ESTADUAL_CLIENTE"));
    rd_.Imp(14, 126, FormatDateTime(QStringLiteral("hh:nn:ss"), Now()));
}

void TNotaPelgravon::Parcelas() {
    TQuery* t = f_.Q_TituloNota;
    t->Close();
    t->ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetAsFloat(Num(nota_, "SEQUENCIAL_NOTA_SAIDA"));
    t->Open();
    int linha = 17, i = 0;
    for (t->First(); !t->Eof(); t->Next(), ++i) {
        const bool direita = i % 2 == 1;
        if (!direita && i > 0) ++linha;
        const int base = direita ? 64 : 0;
        rd_.Imp(linha, 2 + base, Txt(t, "numero_titulo"));
        rd_.Imp(linha, 24 + base, Txt(t, "vencimento"));
        rd_.Imp(linha, 44 + base, Valor(Num(t, "valor_parcela"), 21));
    }
    t->Close();
}

void TNotaPelgravon::Itens() {
    TQuery* item = f_.Q_Item_Pedido;
    item->Close();
    item->ParamByName(QStringLiteral("seq_nota")).SetAsFloat(Num(nota_, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    int k = 0;
    for (item->First(); !item->Eof(); item->Next()) ++k;
    int p = (k + 17) / 18;
    int linha = 20, naPagina = 0, t = 0, i = 0;
    bool carrega = false;
    Currency total;
    for (item->First(); !item->Eof(); item->Next(), ++i) {
        ++linha;
        if (carrega && total > Currency(0)) {
            rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + Moeda(total.ToDouble()));
            t = 1;
            carrega = false;
            ++linha;
        }
        ++naPagina;
        TField* observacao = item->FieldByName(QStringLiteral("Observacao"));
        if (Num(item, "Id_Item_Saida_Produto") != 0) {
            rd_.Imp(linha, 1, f_.RetRec(Txt(item, "CODIGO_PRODUTO"), 8));
            rd_.Imp(linha, 10, Txt(item, "NOME_PRODUTO").left(50));
            rd_.Imp(linha, 62, Txt(item, "classificacao_fiscal"));
            rd_.Imp(linha, 67, Txt(item, "codigo_situacao_tributaria"));
            rd_.Imp(linha, 74, Txt(item, "codigo_unidade_medida"));
            rd_.Imp(linha, 84, f_.RetRec(Picture(",0.00", Num(item, "QUANTIDADE")), 6));
            rd_.Imp(linha, 95, f_.RetRec(Picture("#,##0.00####", Num(item, "VALOR_UNITARIO")), 12));
            rd_.Imp(linha, 119, f_.RetRec(Picture("##,###,##0.00#", Num(item, "VALOR_TOTAL_PRODUTO")), 14));
            TField* aliquota = item->FieldByName(QStringLiteral("ALIQUOTA_ICMS"));
            // The total's last column is the rate's first: the rate's padding only moves it.
            ImpSemBrancos(rd_, linha, 132,
                          f_.RetRec(aliquota->IsNull() ? Picture("##%", 0) : Picture("0%", aliquota->AsFloat()), 5));
            total += Currency(Num(item, "VALOR_TOTAL_PRODUTO"));
        } else if (!observacao->IsNull()) {
            // A remark takes the line below and counts twice.
            rd_.Imp(linha + 1, 15, JuntaLinhas(observacao->AsString()));
            ++linha;
            ++naPagina;
        }
        if (naPagina > 17 - t && k > 17) {
            carrega = true;
            ++linha;
            rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") + Picture("##,###,##0.00", total.ToDouble()));
            // Once the pages are spent (remarks count twice) a full page breaks only when a row follows.
            if (p != 0 || i + 1 < k) {
                for (const TCampoAsterisco& a : std::initializer_list<TCampoAsterisco>{
                         {42, 14, "******"}, {42, 40, "******"}, {42, 63, "******"}, {42, 93, "******"},
                         {42, 123, "******"}, {44, 14, "******"}, {44, 40, "******"}, {44, 63, "******"},
                         {44, 93, "******"}, {44, 123, "******"}, {47, 6, "****************"}, {47, 82, "***"},
                         {47, 87, "********"}, {47, 102, "***"}, {47, 114, "********"},
                         {49, 6, "****************"}, {49, 65, "****************"}, {49, 102, "***"},
                         {49, 114, "*********"}, {51, 6, "***"}, {51, 28, "*****"}, {51, 103, "*******"},
                         {51, 127, "*******"}})
                    rd_.Imp(a.linha, a.coluna, a.texto);
                rd_.Imp(63, 124, numero_);
                rd_.Novapagina();
                Cabecalho();
                linha = 20;
                if (p > 0) --p;
                naPagina = 0;
            }
        }
    }
}

QString TNotaPelgravon::DocumentoTransportadora() {
    if (!nota_->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->IsNull()) {
        auto e = Consulta(QStringLiteral(" SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ \n"
                                         " FROM KALDO_VEN.ENTIDADE E, \n"
                                         " KALDO_VEN.TRANSPORTADORA T \n"
                                         " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP \n"
                                         " AND E.ID_ENTIDADE = T.ID_ENTIDADE "));
        e->ParamByName(QStringLiteral("SEQUENCIAL_TRANSP")).SetAsFloat(Num(nota_, "SEQUENCIAL_TRANSPORTADORA"));
        e->Open();
        if (!e->IsEmpty()) {
            const QString tipo = Txt(e.get(), "TIPO_ENTIDADE");
            const QString documento =
                CpfCnpj(Txt(e.get(), "CPF_CNPJ"), tipo == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F"));
            if (!documento.isEmpty()) return documento;
        }
    }
    return CpfCnpj(Txt(nota_, "CGC_TRANSPORTADORA"), QStringLiteral("J"));
}

void TNotaPelgravon::Fecho() {
    rd_.Imp(42, 10, Valor(Num(nota_, "BASE_ICMS"), 15));
    rd_.Imp(42, 35, Valor(Num(nota_, "IMPOSTO_ICMS"), 15));
    rd_.Imp(42, 72, QStringLiteral("0,00"));
    rd_.Imp(42, 99, QStringLiteral("0,00"));
    rd_.Imp(42, 114, Valor(Num(nota_, "TOTAL_PRODUTOS"), 21));
    rd_.Imp(44, 10, Valor(Num(nota_, "FRETE"), 15));
    rd_.Imp(44, 72, QStringLiteral("0,00"));
    rd_.Imp(44, 91, Valor(Num(nota_, "VALOR_TOTAL_IPI"), 12));
    rd_.Imp(44, 114, Valor(Num(nota_, "VALOR_TOTAL"), 21));
    rd_.Imp(47, 2, Txt(nota_, "RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(47, 81, Txt(nota_, "TIPO_FRETE"));
    rd_.Imp(47, 85, Txt(nota_, "PLACA_VEICULO"));
    rd_.Imp(47, 107, DocumentoTransportadora());
    rd_.Imp(49, 2, Txt(nota_, "ENDERECO_TRANSPORTADORA"));
    rd_.Imp(49, 64, Txt(nota_, "CIDADE_TRANSPORTADORA"));
    rd_.Imp(49, 101, Txt(nota_, "UF_TRANSPORTADORA"));
    rd_.Imp(49, 107, Txt(nota_, "INSCRICAO_ESTADUAL_TRANSP"));
    rd_.Imp(51, 4, Txt(nota_, "QUANTIDADE_VOLUMES"));
    rd_.Imp(51, 21, Txt(nota_, "ESPECIE_VOLUMES"));
    rd_.Imp(51, 103, AlinhaDireita(Picture("#,##0.000", Num(nota_, "PESO_BRUTO")), 9));
    rd_.Imp(51, 126, AlinhaDireita(Picture("#,##0.000", Num(nota_, "PESO_LIQUIDO")), 9));
    rd_.Imp(54, 10, JuntaLinhas(Txt(nota_, "OBSERVACAO_NOTA")));
    rd_.Imp(63, 124, numero_);
}

void TNotaPelgravon::Atualiza() {
    const bool controlado = f_.controla_formulario != 0;
    auto u = Consulta(controlado ? QStringLiteral("UPDATE KALDO_MAT.NOTA_SAIDA \n"
                                                  "   SET SITUACAO = 'I' ,\n"
                                                  "       SERIE = 'U' \n"
                                                  " WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")
                                 : QStringLiteral("UPDATE KALDO_MAT.NOTA_SAIDA \n"
                                                  "   SET SITUACAO = 'I' \n"
                                                  " WHERE SEQUENCIAL_NOTA_SAIDA = :1 "));
    u->ParamByName(QStringLiteral("1")).SetAsFloat(Num(nota_, "SEQUENCIAL_NOTA_SAIDA"));
    u->ExecSQL();
    if (controlado) f_.numero_nota_inicial += 1;
}

void TNotaPelgravon::Compoe() {
    if (f_.controla_formulario == 0) f_.numero_nota_inicial = Num(nota_, "Nota_Saida");
    numero_ = NumeroFormulario(f_.numero_nota_inicial);
    Cabecalho();
    Parcelas();
    Itens();
    Fecho();
    Atualiza();
}

} // namespace

void Impressao_Nota_Saida_Pelgravon(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    const std::vector<long long> chaves = ChavesDaLista(f.clausula_in);
    // No keys (the FRIG and SOAP companies' notes go under key 0): the run ends
    // with an error before any dialog, so the user knows nothing printed.
    if (chaves.empty()) throw Exception(QStringLiteral("Nenhuma nota foi impressa: a lista de notas está vazia."));
    QStringList vetor;
    for (long long c : chaves) vetor << QString::number(c);
    TQuery* nota = f.Q_Imprime_Nota;
    nota->Close();
    nota->SQL().Clear();
    nota->SQL().SetText(SqlNotas());
    nota->ParamByName(QStringLiteral("NOTAS")).SetAsString(u'{' + vetor.join(u',') + u'}');
    nota->Open();
    nota->First();

    TRDprint& rd = *f.RDprint2;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(80);
    rd.SetFonteTamanhoPadrao(S17cpp);
    rd.Abrir();
    if (!rd.Setup()) {
        rd.Descarta();
        Abort();
    }
    while (!nota->Eof()) {
        rd.MarcaTrabalho();
        try {
            TNotaPelgravon(f, rd).Compoe();
        } catch (...) {
            // The failing invoice's pages go; those before it, updated, go out.
            rd.DescartaDesdeMarca();
            rd.Fechar();
            throw;
        }
        nota->Next();
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace kaldo
