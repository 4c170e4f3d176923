#include "layouts/outgoing/U_Duplicata_Vordaline.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Duplicata_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;
using namespace duplicata;
using leiaute::Consulta;
using leiaute::Num;
using leiaute::Txt;

namespace {

const char* const kTitulos = R"(select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,
       case when (select max(k.impressao_vencimento_fat) from kaldo.config_kaldo k) = 'O'
            then titulo.data_vencimento_original else titulo.data_vencimento end data_vencimento,
       titulo.valor, titulo.desconto, titulo.data_desconto, titulo.abatimento,
       e.descricao descricao_especie_cobranca, c.razao_social, concat(c.endereco, ', ', c.numero) endereco, c.cep,
       c.cgc, c.tipo_pessoa, c.inscricao_estadual, c.cidade descricao, c.uf,
       concat(case when c.endereco_cobranca is not null then concat(c.endereco_cobranca, ', ', c.numero_cobranca) end,
              case when c.cep_cobranca is not null then concat(' - CEP.', c.cep_cobranca) end,
              case when coalesce(cc.nome, c.cidade_cobranca) is not null
                   then concat(' - ', coalesce(cc.nome, c.cidade_cobranca)) end,
              case when c.uf_cobranca is not null then concat('-', c.uf_cobranca) end) praca_pagamento,
       coalesce(nullif(c.bairro_cobranca, ''), nullif(c.bairro, ''), ' - ') bairro_cobranca,
       case when r.codigo_representante is null then '' else concat(r.codigo_representante, ' - ', r.razao_social) end
         representante,
       case when b.codigo_banco is null then '' else concat(b.codigo_banco, ' - ', b.nome) end banco,
       coalesce(to_char(n.data_saida, 'DD'), '') nota_dia_saida
  from kaldo_fin.titulo_receber titulo
  join kaldo_fin.cliente c on c.codigo_cliente = titulo.codigo_cliente
  left join kaldo_fin.cidade cc on cc.codigo_cidade = c.codigo_cidade_cobranca
  left join kaldo_fin.especie_cobranca e on e.id_especie_cobranca = titulo.id_especie_cobranca
  left join kaldo_fin.representante r on r.codigo_representante = titulo.codigo_representante
  left join kaldo_fin.banco b on b.codigo_banco = titulo.codigo_banco
  left join lateral (select rel.sequencial_nota_saida from kaldo_fin.relacionamento_titulo_receber rel
                      where rel.sequencial_titulo_receber = titulo.sequencial_titulo_receber
                      order by rel.sequencial_nota_saida limit 1) rel on true
  left join kaldo_mat.nota_saida n on n.sequencial_nota_saida = rel.sequencial_nota_saida
 where titulo.data_baixa is null
   and titulo.sequencial_titulo_receber in ( select numero from kaldo.clausula_in where chave = 2 )
 order by titulo.sequencial_titulo_receber)";

const char* const kObservacao = "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"
                                "t.observacao2, t.observacao3, t.observacao4"
                                " From Kaldo_fin.titulo_receber_observacao t"
                                " Where t.sequencial_titulo_receber =:sequencial_titulo_receber";

const char* const kPropriedade = R"(select p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf
  from kaldo_fin.relacionamento_titulo_receber r
  join kaldo_fin.venda_pdv v on v.id_venda_pdv = r.id_venda_pdv
  join kaldo_coop.propriedade_rural p on p.id_propriedade_rural = v.id_propriedade_rural
 where r.sequencial_titulo_receber = :p_sequencial_titulo_receber)";

const char* const kAcordo = R"(select 1
  from kaldo_fin.instrucao_titulo it
  join kaldo_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
 where it.sequencial_titulo_receber = :p_sequencial_titulo_receber
   and ic.campo_modificacao = 'A'
   and exists (select 1 from kaldo_fin.relacionamento_titulo_receber r
                 join kaldo_ven.item_pedido i on i.sequencial_pedido = r.sequencial_pedido
                where r.sequencial_titulo_receber = it.sequencial_titulo_receber
                  and i.desconto_contratual > 0))";

QString DataPorExtenso(TDateTime d) {
    TDataHoraDecomposta p;
    DecompoeDataHora(p, d);
    return FormatDateTime(QStringLiteral("dd"), d) + QStringLiteral(" DE ") +
           MesPorExtenso(static_cast<std::uint8_t>(p.Mes)).toUpper() + QStringLiteral(" DE ") +
           FormatDateTime(QStringLiteral("yyyy"), d);
}

QString Vencimento(TDataSet* d) {
    const QString v = leiaute::Data(d, "data_vencimento");
    return v != leiaute::Data(d, "data_emissao") ? v : QStringLiteral("C/Apresen.");
}

// The property's column when not empty, else the title row's.
QString DaPropriedade(TDataSet* p, const char* coluna, TDataSet* d, const char* outra) {
    if (!p->IsEmpty()) {
        const QString v = Txt(p, coluna);
        if (!v.isEmpty()) return v;
    }
    return Txt(d, outra);
}

} // namespace

void Impressao_Duplicata_Vordaline(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = leiaute::TelaDasNotas(F_Nota_Faturada);
    // 1. preparation
    if (!f.VerificouCondEspeciais) {
        const QString resposta = InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
        f.CondEspeciais = resposta.trimmed().isEmpty()
                              ? QString()
                              : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES")
                                    .replace(QStringLiteral("%S"), resposta);
        f.VerificouCondEspeciais = true;
    }
    TQuery* d = f.Q_Impressao_Duplicata;
    d->Close();
    d->SQL().Clear();
    d->SQL().SetText(QString::fromLatin1(kTitulos));
    d->Open();
    d->First();
    TQuery* obs = f.Q_Titulo_Observacao;
    obs->Close();
    obs->SQL().SetText(QString::fromLatin1(kObservacao));
    auto propriedade = Consulta(QString::fromLatin1(kPropriedade));

    TRDprint& rd = *f.RDPrintDup;
    // 2. per title
    for (; !d->Eof(); d->Next()) {
        const double titulo = Num(d, "sequencial_titulo_receber");
        rd.Abrir();
        QString acordo;
        {
            auto a = Consulta(QString::fromLatin1(kAcordo));
            a->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(titulo);
            a->Open();
            if (!a->IsEmpty()) acordo = QStringLiteral("REF. ACORDO COMERCIAL");
        }
        propriedade->Close();
        propriedade->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(titulo);
        propriedade->Open();
        TDataSet* p = propriedade.get();

        const TDateTime emissao = d->FieldByName(QStringLiteral("data_emissao"))->AsDateTime();
        TDataHoraDecomposta e;
        DecompoeDataHora(e, emissao);
        rd.Imp(7, 56, DataPorExtenso(emissao));
        rd.Imp(9, 7, MesPorExtenso(static_cast<std::uint8_t>(e.Mes)).toUpper());
        rd.Imp(9, 22, QString::number(e.Ano));
        rd.ImpF(11, 29, Txt(d, "numero_titulo"), comp17);
        rd.Imp(11, 38, QStringLiteral("R$"));
        rd.Imp(11, 41, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), Num(d, "valor")), 10));
        rd.ImpF(11, 53, Txt(d, "numero_titulo"), comp17);
        rd.ImpF(11, 62, Vencimento(d), comp12);
        if (Num(d, "abatimento") > 0) {
            rd.ImpF(13, 36, QStringLiteral("R$ ") + FloatToStr(Num(d, "abatimento")) + u' ' + acordo, comp17);
        } else if (Num(d, "desconto") > 0) {
            rd.Imp(13, 38, FloatToStr(Num(d, "desconto")));
            rd.Imp(13, 60, leiaute::Data(d, "data_desconto"));
        }
        rd.ImpF(14, 38, f.CondEspeciais, comp17);
        rd.Imp(14, 40 + static_cast<int>(f.CondEspeciais.size()), QStringLiteral(" "));
        rd.Imp(15, 39, Txt(d, "razao_social"));
        rd.Imp(16, 39, DaPropriedade(p, "ENDERECO", d, "endereco"));
        rd.Imp(17, 39, DaPropriedade(p, "CIDADE", d, "descricao"));
        rd.ImpF(17, 66, DaPropriedade(p, "CEP", d, "cep"), comp17);
        rd.ImpF(17, 77, DaPropriedade(p, "UF", d, "uf") + u' ', comp17);
        rd.ImpF(18, 39, Txt(d, "praca_pagamento").left(70), comp17);
        rd.ImpF(19, 39, Txt(d, "bairro_cobranca").left(50), comp17);
        rd.ImpF(20, 39, DocumentoCliente(Txt(d, "cgc"), Txt(d, "tipo_pessoa")), comp17);
        rd.ImpF(20, 66, DaPropriedade(p, "INSCRICAO_PRODUTOR", d, "inscricao_estadual"), comp17);
        Extenso43(f, Num(d, "valor"));
        rd.Imp(22, 38, LinhaExtenso43(f.texto1));
        rd.Imp(23, 38, LinhaExtenso43(f.texto2));
        rd.Imp(24, 38, LinhaExtenso43(f.texto3));
        if (!Txt(d, "nota_dia_saida").trimmed().isEmpty()) rd.Imp(31, 29, Txt(d, "nota_dia_saida"));
        rd.Imp(32, 29, Txt(d, "descricao_especie_cobranca"));
        rd.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + Txt(d, "representante")).left(52));
        // remarks
        obs->Close();
        obs->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(titulo);
        obs->Open();
        int linha = 13;
        for (obs->First(); !obs->Eof(); obs->Next(), ++linha) {
            rd.Imp(linha, 2, Txt(obs, "observacao1"));
            rd.Imp(linha, 5, Txt(obs, "observacao2"));
            rd.Imp(linha, 13, Txt(obs, "observacao3"));
            rd.Imp(linha, 17, AlinhaDireita(FormatFloat(QStringLiteral("0.00"),
                                                        TextoParaValor(Txt(obs, "observacao4"), 0)), 10));
        }
        if (rd.Setup()) MarcaDuplicata(d);
        rd.Fechar();
    }
}

} // namespace kaldo
